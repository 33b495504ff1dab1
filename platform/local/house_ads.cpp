/*
 * Runs banner, full-screen and video adverts for the app's own games on top of LocalService. A
 * request goes through answer(), which later calls either the success or the failure handler, and
 * that handler changes the state before it emits its event. A full-screen advert has one close
 * action, shared by its button and by a timer or the last frame, and reports its closing on a
 * later turn.
 */
#include "platform/local/house_ads.h"

namespace platform::local {

using display::Clip;
using namespace std::chrono_literals;

namespace {

/// How long a full-screen ad stays if nobody closes it.
constexpr auto kInterstitialTime = 5s;
/// How soon the banner turns away from a game that the player has just opened.
constexpr auto kBannerLook = 500ms;

}  // namespace

void HouseAds::showSmartBanner() {
    bannerWanted_ = true;
    answer(
        [this] {
            // The banner may have been called off while the answer was under way, and two quick
            // requests bring two answers, of which the second finds a banner already there.
            if (!bannerWanted_ || banner_) return;
            banner_ = &showAdvert("platform/banner");
            banner_->setDepth(0);
            banner_->every(kBannerLook, [this] {
                display::Clip& advert = (*banner_)["advert"];
                if (showsGameOnScreen(advert)) showNextGame(advert);
            });
            events.emit(Event::Received);
        },
        [this] { events.emit(Event::BannerFailed); });
}

void HouseAds::destroyBanner() {
    bannerWanted_ = false;
    if (banner_) banner_->remove();
}

bool HouseAds::loadInterstitial(const std::string& /*unit*/) {
    // In the Ready phase a new request is accepted, and the phase falls back to Loading until its
    // answer comes.
    if (interstitial_ == Phase::Loading || interstitial_ == Phase::Showing) return false;
    interstitial_ = Phase::Loading;
    answer([this] { settleInterstitial(Phase::Ready, Event::Received); },
           [this] { settleInterstitial(Phase::None, Event::InterstitialFailed); });
    return true;
}

void HouseAds::settleInterstitial(Phase phase, Event event) {
    interstitial_ = phase;
    events.emit(event);
}

void HouseAds::showInterstitial() {
    if (!interstitialReady()) return;
    interstitial_ = Phase::Showing;
    Clip& ad = showFullScreen("platform/interstitial");
    const auto close = [this, &ad] {
        closeCover(ad);
        // The phase stays Showing until this later turn, so a load is still refused between the
        // removal and Dismissed.
        later([this] { settleInterstitial(Phase::None, Event::Dismissed); });
    };
    ad["ad_close"].arm(display::Event::Click, close);
    ad.after(kInterstitialTime, close);
    later([this] { events.emit(Event::Presented); });
}

void HouseVideoAds::request(const std::string& zone) {
    if (requesting_) return;
    requesting_ = true;
    answer(
        [this, zone] {
            // Cleared before the event goes out, so that a handler can request the next ad at
            // once.
            requesting_ = false;
            events.emit(Event::Filled, Ad{zone, ++lastLoaded_});
        },
        [this] {
            requesting_ = false;
            events.emit(Event::NotFilled, std::nullopt);
        });
}

void HouseVideoAds::show(const Ad& ad) {
    // Ids rise with each filled request, so one comparison is enough: once ad 3 has been shown,
    // ads 1 to 3 are refused.
    if (ad.id <= lastShown_ || video_) return;
    lastShown_ = ad.id;
    Clip& video = showFullScreen("platform/video");
    video_ = &video;
    const auto close = [this, &video, ad] {
        closeCover(video);
        later([this, ad] { events.emit(Event::Closed, ad); });
    };
    video["ad_close"].arm(display::Event::Click, close);
    video.setScript(video.totalFrames(), close);
    video.play();
    later([this, ad] { events.emit(Event::Opened, ad); });
}

}  // namespace platform::local
