// The shorthands in which games describe themselves, written out as scenes and drop rules.
#include "engine/game.h"

namespace engine {
namespace {

void markFull(const SlotTarget& target) {
    if (!allFilled(target.slots) || target.full.any()) return;
    target.full.set();
    runHook(target.also);
}

/// It may come after the player has left; the target then shows its new stage on the next visit.
void setCheck(Game& game, const SlotTarget& target) {
    markFull(target);
    Clip* clip = game.hand.target(target.scene, target.view, target.target);
    if (target.plays && allFilled(target.slots) && clip &&
        clip->currentFrame() < clip->frameNumber(*target.plays)) {
        clip->gotoAndPlay(*target.plays);
    }
}

void fill(Clip& place) {
    place.symbol().labels.contains("a2") ? place.gotoAndPlay("a2") : place.gotoAndStop(2);
}

}  // namespace

void Game::addRoom(Scene room, std::vector<CloseUp> closeUps) {
    // The room's own content comes last, in case it ends the game.
    Content ways;
    for (CloseUp& closeUp : closeUps) {
        Scene view{.label = closeUp.label, .down = room.label};
        ways.hotspot(closeUp.hotspot, closeUp.label, closeUp.finished);
        if (closeUp.content) {
            ways.show(
                [path = closeUp.hotspot + ".mirror", content = *closeUp.content](Game& game, Clip& clip) {
                    if (Clip* mirror = clip.find(path)) content.bind(game, *mirror, /*asMirror=*/true);
                });
            view.content.child(closeUp.clip.empty() ? description.handling.target : closeUp.clip,
                               *closeUp.content);
        }
        description.scenes.push_back(std::move(view));
    }
    room.content = ways.followedBy(room.content);
    description.scenes.push_back(std::move(room));
}

void Game::addSlotTarget(const SlotTarget& target) {
    const auto shared = std::make_shared<const SlotTarget>(target);
    for (const Slot& slot : target.slots) {
        description.rules.push_back({
            .items = {slot.item},
            .scene = target.scene,
            .view = target.view,
            .target = target.target,
            .zone = slot.zone,
            .stage = target.stage,
            .when =
                [this, shared, name = slot.clip] {
                    return hand.target(shared->scene, shared->view, shared->target)->find(name) != nullptr;
                },
            .outcome = inventory.stack(slot.item) ? Outcome::piece : Outcome::consume,
            .sets = slot.filled,
            .plays = std::nullopt,
            .also =
                [this, shared, name = slot.clip](Clip& clip) {
                    fill(clip[name]);
                    if (shared->waitLocks && allFilled(shared->slots)) DisabledFunc();
                    if (shared->fullAtOnce) markFull(*shared);
                },
            .then = {target.checkAfter, [this, shared] { setCheck(*this, *shared); }},
            .debounce = target.debounce,
        });
    }
    setChecks_.emplace_back([shared] { markFull(*shared); });
}

}  // namespace engine
