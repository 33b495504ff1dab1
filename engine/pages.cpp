// The play page, the instructions page and the end page of a game.
#include "engine/game.h"

namespace engine {

void Game::showControls(Page page) {
    for (const auto& [name, pages] : chrome::kControls) (*this)[name].visible = (pages & page) != 0;
    if (!description.pauses) (*this)[chrome::kPauseButton].visible = false;
    BtnVisible_Fun();
}

void Game::showPlayPage() {
    resetvaribl();
    const bool canContinue = record_.read();
    resetvaribl();
    gameStatus = gametimeStart = false;
    timeCnt = 0;

    showControls(chrome::kPlay);
    (*this)[launcher::kPlayButton].arm(Event::Down, [this] { playNow1(); });
    Clip& loadbtn = (*this)[launcher::kContinueButton];
    loadbtn.gotoAndStop(canContinue ? launcher::kContinueOffered : 1);
    if (canContinue) {
        loadbtn.arm(Event::Click, [this] { loadbtn_fun(); });
    } else {
        loadbtn.disarm();
    }
    host_.ButtonClickFun();
}

/// New game.
void Game::playNow1() {
    playSound("Button");
    record_.clear();
    gotoAndStop(launcher::kInstructionsPage);
}

/// Continue. The launcher's handler of the same click then starts the ticks.
void Game::loadbtn_fun() {
    playSound("Button");
    gametimeStart = true;
    record_.read();
    gotoAndStop(state.lastFrame.value);
}

void Game::showInstructions() {
    showControls(chrome::kInstructions);
    host_.ButtonClickFun();
}

void Game::showEndPage() {
    (*this)[chrome::kScore].text = std::to_string(score);
    resetvaribl();
    record_.clear();
    stopAdBreaks();
    gametimeStart = false;
    cancel(gid);
    showControls(chrome::kEnd);
    host_.ButtonClickFun();
}

/// Everything that play changes, on screen too, as a new game has it.
void Game::resetvaribl() {
    ++play_;
    once = false;
    score = 0;
    hand.reset();
    state.reset_fun();
    inventory.reset();
    examine.reset();
    zoom.reset();
    pauseGame(false);
    runHook(description.hooks.reset);
    input_.letGoAll();
}

/// The overlay only covers the scene: the launcher's ticks and all animations go on.
void Game::pauseGame(bool paused) {
    (*this)[chrome::kPauseCover].visible = paused;
    (*this)[chrome::kPauseButton].gotoAndStop(paused ? 2 : 1);
}

}  // namespace engine
