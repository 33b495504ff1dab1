// The shorthands in which games describe themselves, written out as scenes and drop rules.
#include "engine/game.h"

namespace engine {
namespace {

void markFull(const SlotTarget& target) {
    if (!allFilled(target.slots) || target.full.any()) return;
    target.full.set();
    runHook(target.also);
}

/// The set check. It follows the drop that filled the last slot, once, and opens the clip that took that
/// drop, which it does not look up again: by then the target's name may lead to another clip, such as the
/// one that the opened target shows in its place. If the player has left, `clip` is empty, and the target
/// shows its new stage on the next visit.
void setCheck(const SlotTarget& target, const display::ClipRef& clip) {
    markFull(target);
    if (target.plays && clip && clip->currentFrame() < clip->frameNumber(*target.plays)) {
        clip->gotoAndPlay(*target.plays);
    }
}

void fill(Clip& place) {
    place.symbol().labels.contains("a2") ? place.gotoAndPlay("a2") : place.gotoAndStop(2);
}

/// Fills a slot of a target whose stages count its slots, and then moves the target on.
void fillInTurn(Game& game, const SlotTarget& target, std::size_t slot, Clip& clip) {
    const SlotTarget::InTurn& inTurn = *target.inTurn;
    Clip& place = clip[target.slots[slot].clip];
    const bool last = slot + 1 == target.slots.size();
    const Action moveOn = [&clip, &target, slot, last] {
        last ? clip.gotoAndPlay(*target.plays) : clip.gotoAndStop(*target.slots[slot + 1].stage);
    };
    Content().animation("a2", inTurn.filled).run(moveOn).bind(game, place);
    if (last) game.DisabledFunc(clip);
    place.after(inTurn.after, [&place] { place.gotoAndPlay("a2"); });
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

void Game::setDropTable(std::vector<DropRow> rows) {
    description.rules.clear();
    setChecks_.clear();
    for (DropRow& row : rows) {
        if (DropRule* rule = std::get_if<DropRule>(&row)) {
            description.rules.push_back(std::move(*rule));
        } else {
            addSlotTarget(std::get<SlotTarget>(row));
        }
    }
}

/// The rule that fills one slot; what it tests besides, and how it fills, are the target's kind's.
DropRule Game::slotRule(const SlotTarget& target, const Slot& slot) const {
    return {
        .items = {slot.item},
        .scene = target.scene,
        .view = target.view,
        .target = target.target,
        .zone = slot.zone,
        .stage = target.inTurn ? slot.stage : target.stage,
        .outcome = inventory.stack(slot.item) ? Outcome::piece : Outcome::consume,
        .sets = slot.filled,
        .plays = std::nullopt,
        .debounce = target.debounce,
    };
}

void Game::addSlotTarget(const SlotTarget& target) {
    const auto shared = std::make_shared<const SlotTarget>(target);
    for (std::size_t n = 0; n < target.slots.size(); ++n) {
        DropRule& rule = description.rules.emplace_back(slotRule(target, target.slots[n]));
        if (target.inTurn) {
            // Its stage is the slot's.
            rule.also = [this, shared, n](Clip& clip) { fillInTurn(*this, *shared, n, clip); };
            continue;
        }
        const std::string& name = target.slots[n].clip;
        rule.when = [this, shared, name] {
            return hand.target(shared->scene, shared->view, shared->target)->find(name) != nullptr;
        };
        rule.also = [this, shared, name](Clip& clip) {
            fill(clip[name]);
            if (!allFilled(shared->slots)) return;
            if (shared->waitLocks) DisabledFunc(clip);
            if (shared->fullAtOnce) markFull(*shared);
            later(shared->checkAfter,
                  [shared, target = display::ClipRef(&clip)] { setCheck(*shared, target); });
        };
    }
    if (!target.inTurn) setChecks_.emplace_back([shared] { markFull(*shared); });
}

}  // namespace engine
