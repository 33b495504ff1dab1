// The score tick, the ad countdown and the ad break.
#include "launcher/ads.h"

#include "display/stage.h"

namespace launcher {

using namespace std::chrono_literals;

namespace {

constexpr int kPointsPerSecond = 7;
constexpr double kBannerTop = 440;

}  // namespace

// The ticks are the game's timers, so they end with it, and are given it.
void Ads::startScoreTick(HostedGame& game) {
    game.cancel(game.gid);
    game.gid = game.every(1s, [this, &game] { gametimer(game); });
}

void Ads::startCountdown(HostedGame& game) {
    game.cancel(game.tInt);
    game.tInt = game.every(1s, [this, &game] { timerFun(game); });
}

void Ads::stopTicks(HostedGame& game) {
    game.cancel(game.gid);
    game.cancel(game.tInt);
}

void Ads::initAds(HostedGame& game) {
    if (game.gameStatus) return game.cancel(game.tInt);
    game.timeCnt = kSecondsBetweenAdBreaks;
    startCountdown(game);
}

void Ads::pinDragArea(HostedGame& game) { game[kDragBottom].position.y = kBannerTop; }

bool Ads::playIsActive(const HostedGame& game) const {
    return game.gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !myVar.Hint_clicked;
}

void Ads::gametimer(HostedGame& game) {
    if (game.currentLabel() == kEndPage) {
        ButtonClickFun();
        game.cancel(game.gid);
    } else if (playIsActive(game) && !adBreakShowing()) {
        game.score += kPointsPerSecond;
    }
}

void Ads::timerFun(HostedGame& game) {
    if (game.currentLabel() == kEndPage) return game.cancel(game.tInt);
    if (game.currentFrame() >= kFirstSceneFrame) pinDragArea(game);
    if (!playIsActive(game) || game.gameStatus || --game.timeCnt > 0) return;
    initAds(game);
    child(kAdBreakHolder).gotoAndStop(kAdBreakShown);
}

/// The break's video opens near the end of the break clip and outlasts it, so the break lasts until no
/// video ad is on screen any more.
bool Ads::adBreakShowing() const { return runningAdBreak() || outreach_.videoShowing; }

void Ads::setUpAdBreak() {
    Clip& holder = child(kAdBreakHolder);
    // The break comes and goes by itself; the pointer holds off a moment either way.
    holder.setScript(kAdBreakShown, [this, &holder] {
        stage().pointer().coverChanged();
        Clip& clip = *runningAdBreak();
        clip.setScript(kBreakShowsVideo.number, [this] { VideoAdFun(); });
        clip.setScript(kBreakEnd.number, [&holder] { holder.gotoAndStop(kAdBreakOver); });
        clip.play();
    });
    holder.setScript(kAdBreakOver, [this] {
        stage().pointer().coverChanged();
        outreach_.showSmartBanner();
    });
}

void Ads::VideoAdFun() {
    if (!gameInterPause) outreach_.showKeptVideoAd();
}

void Ads::freezeAdBreak() {
    Clip* clip = runningAdBreak();
    if (!clip || clip->currentFrame() < kFirstFreezable.number ||
        clip->currentFrame() > kLastFreezable.number)
        return;
    adStatus = true;
    clip->stop();
}

void Ads::thawAdBreak() {
    if (!runningAdBreak() || !adStatus) return;
    adStatus = false;
    runningAdBreak()->play();
}

}  // namespace launcher
