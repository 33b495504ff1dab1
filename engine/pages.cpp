// The play page, the instructions page and the end page of a game.
#include "engine/game.h"

namespace engine {

void Game::showControls(Page page) {
    static constexpr std::array<std::pair<const char*, unsigned>, 13> kPagesOfControls{{
        {"play_btn", kPlay},
        {"loadbtn", kPlay},
        {"next_btns", kInstructions},
        {"pannals", kScenes},
        {"hint", kScenes},
        {"pause_btn", kScenes},
        {"scoreboard", kEnd},
        {"total_txt", kEnd},
        {"again_btn", kEnd},
        {"nxt_level", kEnd},
        {"more_btn", kPlay | kEnd},
        {"rateBtn", kPlay | kScenes | kEnd},
        {"hm_btn", kPlay | kScenes | kEnd},
    }};
    for (const auto& [name, pages] : kPagesOfControls) (*this)[name].visible = (pages & page) != 0;
    if (!description.pauses) (*this)["pause_btn"].visible = false;
    BtnVisible_Fun();
}

void Game::showPlayPage() {
    resetvaribl();
    const bool canContinue = record_.read();
    resetvaribl();
    gameStatus = gametimeStart = false;
    timeCnt = 0;

    showControls(kPlay);
    (*this)["play_btn"].arm(Event::Down, [this] { playNow1(); });
    Clip& loadbtn = (*this)["loadbtn"];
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
    showControls(kInstructions);
    host_.ButtonClickFun();
}

void Game::showEndPage() {
    (*this)["total_txt"].text = std::to_string(score);
    resetvaribl();
    record_.clear();
    stopAdBreaks();
    gametimeStart = false;
    cancel(gid);
    showControls(kEnd);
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
    (*this)["pauseBg"].visible = paused;
    (*this)["pause_btn"].gotoAndStop(paused ? 2 : 1);
}

}  // namespace engine
