// The score tick, the ad countdown and the ad break.
#include "launcher/ads.h"

#include "display/stage.h"

namespace launcher {

using namespace std::chrono_literals;

namespace {

constexpr int kPointsPerSecond = 7;
constexpr double kBannerTop = 440;

// Frames of the ad-break clip.
constexpr int kFirstFreezable = 2;
constexpr int kLastFreezable = 88;
constexpr int kBreakShowsVideo = 97;
constexpr int kBreakEnd = 100;

}  // namespace

void Ads::startScoreTick() {
    HostedGame& game = *hostedGame();
    game.cancel(game.gid);
    game.gid = game.every(1s, [this] { gametimer(); });
}

void Ads::startCountdown() {
    HostedGame& game = *hostedGame();
    game.cancel(game.tInt);
    game.tInt = game.every(1s, [this] { timerFun(); });
}

void Ads::stopTicks() const {
    HostedGame& game = *hostedGame();
    game.cancel(game.gid);
    game.cancel(game.tInt);
}

void Ads::initAds() {
    HostedGame& game = *hostedGame();
    if (game.gameStatus) return game.cancel(game.tInt);
    game.timeCnt = kSecondsBetweenAdBreaks;
    startCountdown();
}

void Ads::pinDragArea() const { (*hostedGame())["v3"].position.y = kBannerTop; }

bool Ads::playIsActive() const {
    return hostedGame()->gametimeStart && gametimeStart && !timedeactive && !gameInterPause &&
           !myVar.Hint_clicked;
}

void Ads::gametimer() {
    HostedGame& game = *hostedGame();
    if (game.currentLabel() == kEndPage) {
        ButtonClickFun();
        game.cancel(game.gid);
    } else if (playIsActive() && !adBreakShowing()) {
        game.score += kPointsPerSecond;
    }
}

void Ads::timerFun() {
    HostedGame& game = *hostedGame();
    if (game.currentLabel() == kEndPage) return game.cancel(game.tInt);
    if (game.currentFrame() >= kFirstSceneFrame) pinDragArea();
    if (!playIsActive() || game.gameStatus || --game.timeCnt > 0) return;
    initAds();
    child("nMc").gotoAndStop("adv");
}

/// The break's video opens near the end of the break clip and outlasts it, so the break lasts until no
/// video ad is on screen any more.
bool Ads::adBreakShowing() const { return runningAdBreak() || outreach_.videoShowing; }

void Ads::setUpAdBreak() {
    Clip& holder = child("nMc");
    // The break comes and goes by itself; the pointer holds off a moment either way.
    holder.setScript("adv", [this, &holder] {
        stage().pointer().coverChanged();
        Clip& clip = *runningAdBreak();
        clip.setScript(kBreakShowsVideo, [this] { VideoAdFun(); });
        clip.setScript(kBreakEnd, [&holder] { holder.gotoAndStop("ends"); });
        clip.play();
    });
    holder.setScript("ends", [this] {
        stage().pointer().coverChanged();
        outreach_.showSmartBanner();
    });
}

void Ads::VideoAdFun() {
    if (!gameInterPause) outreach_.showKeptVideoAd();
}

void Ads::freezeAdBreak() {
    Clip* clip = runningAdBreak();
    if (!clip || clip->currentFrame() < kFirstFreezable || clip->currentFrame() > kLastFreezable) return;
    adStatus = true;
    clip->stop();
}

void Ads::thawAdBreak() {
    if (!runningAdBreak() || !adStatus) return;
    adStatus = false;
    runningAdBreak()->play();
}

}  // namespace launcher
