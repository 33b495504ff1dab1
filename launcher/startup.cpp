// From construction to the menu frame: the intro and the two title pages.

#include "launcher/ads.h"

namespace launcher {

using display::Event;

Ads::Ads(display::Stage& stage, platform::Device device, platform::Services services, Settings settings,
         GameList games)
    : Clip(stage, "launcher/launcher"),
      device_(device),
      outreach_(device, services, std::move(settings)),
      nArr(std::move(games)) {
    // The scripts are set before startUp starts the intro, whose last step jumps to the title
    // frame and relies on its script.
    setScript(kTitleFrame.number, [this] { showTitlePage(); });
    setScript(kSecondPageFrame.number, [this] { showSecondPage(); });
    setScript("main", [this] { showMenuFrame(); });
    startUp();
}

void Ads::startUp() {
    child(kOfflineNotice).visible = false;
    listenToDevice();
    // Requested before the intro plays, so that a video has the title pages and the menu to load
    // in before an ad break asks for it.
    outreach_.VideoAdRequestFun();

    Clip& intro = child(kIntro);
    // The intro plays from its frame 2 to its frame 254, then moves the launcher's own timeline,
    // not the intro's, to frame 2.
    intro.setScript(kIntroEnd.number, [this] { gotoAndStop(kTitleFrame.number); });
    intro.gotoAndPlay(2);
}

void Ads::showTitlePage() {
    // This is the interstitial that the loading screen shows later, if it is ready by then.
    outreach_.preloadInterstitialAd();
    wire(child(kMoreButton), Event::Click, &Ads::morebtn_fun);
    wire(child(kRateButton), Event::Click, &Ads::rtnpage);
    wire(child(kPlayButton), Event::Down, &Ads::playNow1);
    child(kPrivacyButton).arm(Event::Down, [this] {
        playSound("Button");
        outreach_.openPrivacyPage();
    });
}

void Ads::showSecondPage() {
    wire(child(kMoreButton), Event::Click, &Ads::morebtn_fun);
    wire(child(kRateButton), Event::Click, &Ads::rtnpage);
    wire(child(kNextPageButton), Event::Down, &Ads::nxtpage1);
}

void Ads::playNow1() {
    playSound("Button");
    gotoAndStop(kSecondPageFrame.number);
}

void Ads::nxtpage1() {
    playSound("Button");
    // playIsActive requires this flag, so neither the score nor the ad countdown advances until
    // the player has left the second page.
    gametimeStart = true;
    gotoAndStop("main");
}

void Ads::rtnpage() {
    playSound("Button");
    outreach_.showRatingsPageNow();
}

void Ads::morebtn_fun() {
    playSound("Button");
    outreach_.openMoreGames();
}

// Unlike wireButton, this plays no sound, so the title pages' handlers play their own.
void Ads::wire(Clip& control, Event event, Handler handler) {
    // Under a key of its own, since the game too listens to its continue button.
    control.arm(
        event, [this, handler] { (this->*handler)(); }, "launcher");
}

void Ads::wire(HostedGame& game, const char* control, Event event, GameHandler handler) {
    // The control is the game's, and its handler goes with it.
    game[control].arm(
        event, [this, &game, handler] { (this->*handler)(game); }, "launcher");
}

void Ads::wireButton(Clip& button, display::Action action) {
    button.arm(Event::Click, [this, action = std::move(action)] {
        playSound("Button");
        action();
    });
}

}  // namespace launcher
