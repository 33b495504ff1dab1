// Wiring the hosted game's controls, starting play, and the ways of leaving.
#include "launcher/ads.h"

namespace launcher {

using display::Event;

namespace {

/// This slot's again button leads to the menu, not to its play page.
constexpr int kSlotThatLeavesOnAgain = 6;

}  // namespace

void Ads::buttonFun(HostedGame& game) {
    wire(game, kAgainButton, Event::Down, tmc == kSlotThatLeavesOnAgain ? &Ads::playNow : &Ads::playNow2);
    wire(game, kNextPageButton, Event::Click, &Ads::nxtpage);
    wire(game[kHintButton], Event::Click, &Ads::hint_Fun);
    if (game[kContinueButton].currentFrame() == kContinueOffered)
        wire(game, kContinueButton, Event::Click, &Ads::loadbtn_fun);
    if (game.find(kNextGameButton)) wire(game, kNextGameButton, Event::Click, &Ads::nxt_levelbtn_fun);
    ButtonClickFun();
}

/// The controls live as long as the game, which shows each on its own pages, so they are the same
/// whatever page asks. The game has shown its page's controls by then; the next-game button is taken
/// off again where no game follows this slot's.
void Ads::ButtonClickFun() {
    HostedGame* game = hostedGame();
    if (!game) return;
    wire((*game)[kRateButton], Event::Click, &Ads::rtnpage);
    wire((*game)[kMoreButton], Event::Click, &Ads::morebtn_fun);
    wire(*game, kHomeButton, Event::Click, &Ads::hmbtn_Fun);
    if (Clip* next = game->find(kNextGameButton); next && !nextSlot()) next->visible = false;
}

void Ads::nxtpage(HostedGame& game) {
    playSound("Button");
    game.gametimeStart = true;
    game.gameStatus = false;
    startScoreTick(game);
    game.gotoAndStop(kFirstScene);
    pinDragArea(game);
    initAds(game);
    ButtonClickFun();
}

/// Runs after the game's own handler, which has restored `timeCnt` and the scene.
void Ads::loadbtn_fun(HostedGame& game) {
    if (game[kContinueButton].currentFrame() != kContinueOffered) return;
    game.gametimeStart = true;
    startScoreTick(game);
    startCountdown(game);
    ButtonClickFun();
}

void Ads::setUpLeaveDialog() {
    Clip& dialog = child(kLeaveDialog);
    dialog.visible = false;
    wireButton(child(kLeaveYes), [this] { HomeYesFunc(); });
    wireButton(child(kLeaveNo), [this] { HomeNoFunc(); });
}

void Ads::hmbtn_Fun(HostedGame& game) {
    child(kLeaveDialog).visible = true;
    stopTicks(game);
}

/// The dialog is the launcher's own, so its buttons ask whether a game is still there.
void Ads::HomeNoFunc() {
    child(kLeaveDialog).visible = false;
    HostedGame* game = hostedGame();
    if (!game || !game->gametimeStart) return;
    startScoreTick(*game);
    startCountdown(*game);
}

void Ads::HomeYesFunc() {
    child(kLeaveDialog).visible = false;
    HostedGame* game = hostedGame();
    if (!game) return;
    takeGameDown(*game, /*save=*/true);
    returnToMenu();
}

void Ads::playNow(HostedGame& game) {
    takeGameDown(game, /*save=*/false);
    returnToMenu();
}

void Ads::playNow2(HostedGame& game) {
    playSound("Button");
    game.gotoAndStop(kPlayPage);
    ButtonClickFun();
}

void Ads::nxt_levelbtn_fun(HostedGame& game) {
    const std::optional<int> next = nextSlot();
    takeGameDown(game, /*save=*/false);
    if (!next) return returnToMenu();
    tmc = next;
    child(kLoader).gotoAndStop(kLoaderRequest.number);
    child(kLoader).gotoAndStop(kLoaderShowing.number);
}

/// Both ticks, and all else that the game has running, end with its clip.
void Ads::takeGameDown(HostedGame& game, bool save) {
    playSound("Button");
    game.gametimeStart = false;
    if (save) game.saveFun();
    game.remove();
    showBackdrop(false);
    myVar = {};
    child(kHintOffer).visible = false;
    child(kLoaderText).visible = true;
    child(kLoader).gotoAndStop(kLoaderIdle.number);
}

void Ads::returnToMenu() {
    tmc.reset();
    child(kMenu).gotoAndStop(1);
}

}  // namespace launcher
