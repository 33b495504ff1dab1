// The scenes of a game and the ways between them. Its pages are in pages.cpp.
#include "engine/game.h"

#include "platform/storage.h"

namespace engine {

using chrome::Arrow;
using chrome::kArrows;

Game::Game(const launcher::Host& host, const std::string& art, MyVarCommon& state)
    : HostedGame(host.stage, art),
      state(state),
      host_(host),
      record_(*this, host.storage.open(state.recordName)) {
    setScript(launcher::kPlayPage, [this] { showPlayPage(); });
    setScript(launcher::kInstructionsPage, [this] { showInstructions(); });
    for (int frame = launcher::kFirstSceneFrame; frame < totalFrames(); ++frame) {
        setScript(frame, [this] { enterScene(); });
    }
    setScript(launcher::kEndPage, [this] { showEndPage(); });
}

const Scene* Game::sceneAt(int frame) const {
    const auto found = std::ranges::find(description.scenes, frame,
                                         [this](const Scene& each) { return frameNumber(each.label); });
    return found == description.scenes.end() ? nullptr : &*found;
}

bool Game::canContinueAt(int frame) const {
    const Scene* place = sceneAt(frame);
    return place && place->continuePoint;
}

/// The contents come last, since one of them may end the game: an exit that a save caught opening.
void Game::enterScene() {
    const Scene* place = sceneAt(currentFrame());
    if (!place) throw std::logic_error("the scene '" + std::string(currentLabel()) + "' is not described");
    // Whatever locked input in the last scene is gone, and has let go with it.
    input_.refresh();
    zoom.reset();
    if (place->continuePoint) record_.noteContinuePoint(currentFrame());
    const int frame = currentFrame();
    coomonfunscalls();
    // A continued target that its set check finishes may move the game on, and that scene is entered by then.
    if (currentFrame() != frame) return;
    BtnVisible_Fun();
    examine.showCloseButton();

    Clip& clip = scene();
    place->content.bind(*this, clip);
    if (clip.alive()) zoom.enter(*place);
}

/// The one-time set-up, on the first scene after a new game or a continue.
void Game::coomonfunscalls() {
    if (once) return;
    once = true;
    showControls(chrome::kScenes);
    for (const Arrow& arrow : kArrows) {
        (*this)[arrow.clip].arm(Event::Down, [this, way = arrow.way] { pressArrow(way); });
    }
    if (description.pauses)
        (*this)[chrome::kPauseButton].arm(Event::Down,
                                          [this] { pauseGame(!(*this)[chrome::kPauseCover].visible); });

    for (const Action& check : setChecks_) check();
    runHook(description.hooks.settle);
    if (description.escaped.holds()) {
        // An ending that the scene does not show again, such as one in an examine view whose item has gone.
        // The scene is still being entered; one whose ending does show goes to the end page first.
        DisabledFunc(*this);
        later(display::kFrameTime, [this] { gotoAndStop(launcher::kEndPage); });
    }
    inventory.showLooks();
    inventory.funloop();
    inventory.inventrys();
    host_.ButtonClickFun();
}

/// An arrow shows only where it leads somewhere else: one back to its own scene would do nothing.
void Game::BtnVisible_Fun() {
    const Scene* place = sceneAt(currentFrame());
    for (const Arrow& arrow : kArrows) {
        const bool closesSpot = arrow.way == &Scene::down && place && place->closesSpots.empty();
        const bool leadsAway = place && !(place->*arrow.way).empty() && place->*arrow.way != place->label;
        (*this)[arrow.clip].visible = place && (zoom.MClip() ? closesSpot : leadsAway);
    }
}

void Game::pressArrow(std::string Scene::*way) {
    playSound("Button");
    if (zoom.MClip()) return zoom.close();
    stepTo(sceneAt(currentFrame())->*way);
}

void Game::stepTo(const std::string& label) {
    const Navigation& navigation = description.navigation;
    if (navigation.step == Time::zero()) return gotoAndStop(label);
    Clip& from = scene();
    if (navigation.stepLocks) DisabledFunc(from);
    from.after(navigation.step, [this, &from, label, unlocks = navigation.stepLocks] {
        if (unlocks) EnabledFunc(from);
        gotoAndStop(label);
    });
}

void Game::later(Time delay, Action action) {
    if (delay == Time::zero()) return action();
    after(delay, [this, play = play_, action = std::move(action)] {
        if (play == play_) action();
    });
}

void Game::beginEscape() {
    DisabledFunc(*this);
    allremovedfuns();
    stopAdBreaks();
}

void Game::stopAdBreaks() {
    cancel(tInt);
    gameStatus = true;
}

/// The exit clean-up.
void Game::allremovedfuns() {
    cancel(gid);
    gametimeStart = false;
    for (const Arrow& arrow : kArrows) {
        (*this)[arrow.clip].disarm();
        (*this)[arrow.clip].visible = false;
    }
    if (description.pauses) (*this)[chrome::kPauseButton].disarm();
    inventory.disarmIcons();
}

void Game::saveFun() {
    if (!once) return;
    // A piece that is being dragged is still the player's.
    const Stack* stack = hand.owesPiece();
    if (stack) ++stack->counter->value;
    record_.write();
    if (stack) --stack->counter->value;
}

}  // namespace engine
