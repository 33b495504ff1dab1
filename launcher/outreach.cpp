/*
 * Sets up the ad, push and rating services once, then turns their events into new requests and
 * into flags that the rest of the launcher reads. Interstitials and video ads are requested ahead
 * of time, and a later show call uses what has arrived or does nothing. The listeners capture this
 * object, so it has to stay at one address while they are connected.
 */
#include "launcher/outreach.h"

#include <fmt/format.h>

namespace launcher {

using platform::AdService;
using platform::VideoAdService;

namespace {

std::string urlEncoded(const std::string& text) {
    std::string encoded;
    for (const char each : text) {
        // A negative char is undefined for isalnum, hence the unsigned byte. What is not plain
        // becomes one escape per byte: a space gives %20, and an é in UTF-8, being two bytes,
        // gives %C3%A9.
        const auto byte = static_cast<unsigned char>(each);
        const bool plain =
            std::isalnum(byte) || std::string_view("-._~").find(each) != std::string_view::npos;
        encoded += plain ? std::string(1, each) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

Outreach::Outreach(platform::Device device, platform::Services services, Settings settings)
    : device_(device),
      ads_(services.ads),
      videoAds(services.videoAds),
      push_(services.push),
      rating_(services.rating),
      settings_(std::move(settings)) {
    BannerAdsInit();
    PushInit();
    RatePromptInit();
    VideoAdsInit();
}

template <class Event>
std::function<void(Event)> Outreach::logged(const char* service) const {
    // Only the pointer to the name is captured, so the text must outlive the listener, as the
    // string literals passed in do.
    return [this, service](Event event) {
        device_.log.debug(fmt::format("{}: event {}", service, static_cast<int>(event)));
    };
}

void Outreach::BannerAdsInit() {
    if (!ads_.supported()) return device_.log.debug("ads: not supported");
    ads_.initialise(settings_.bannerUnit);
    listening_.push_back(ads_.events.listen(logged<AdService::Event>("ads")));
    listening_.push_back(ads_.events.listen([this](AdService::Event event) {
        using enum AdService::Event;
        // A failed or dismissed interstitial is followed at once by a request for the next one.
        // The very first request comes from the title page instead.
        if (event == InterstitialFailed || event == Dismissed) preloadInterstitialAd();
    }));
}

void Outreach::showSmartBanner() const {
    if (!ads_.supported()) return;
    ads_.destroyBanner();
    ads_.showSmartBanner();
}

void Outreach::preloadInterstitialAd() const {
    if (ads_.supported() && !ads_.loadInterstitial(settings_.interstitialUnit)) {
        device_.log.debug("ads: an interstitial is still loading or showing");
    }
}

void Outreach::showPendingInterstitial() const {
    if (!ads_.supported()) return;
    // Nothing is queued for later: without a ready ad, the loading animation just runs on to its
    // end.
    if (!ads_.interstitialReady()) return device_.log.debug("ads: no interstitial is ready");
    ads_.showInterstitial();
}

void Outreach::PushInit() {
    if (!push_.supported() || !push_.notificationsAvailable())
        return device_.log.debug("push: not available");
    push_.initialise(settings_.pushAppId, settings_.pushSender, true);
    listening_.push_back(push_.events.listen(logged<platform::PushService::Event>("push")));
}

void Outreach::RatePromptInit() {
    if (!rating_.supported()) return device_.log.debug("rating: not supported");
    rating_.create({
        .appId = settings_.ratingId,
        .title = "Rate This App",
        .message = "If you like this app, please rate it!",
        .rateText = "Rate Now",
        .laterText = "Ask Me Later",
        .neverText = "Don't ask again",
        .days = 0,
        .launches = 3,
        .significantEvents = 0,
    });
    listening_.push_back(device_.lifecycle.launched.listen([this] { rating_.reportLaunch(); }));
    listening_.push_back(rating_.events.listen(logged<platform::RatingService::Event>("rating")));
}

void Outreach::VideoAdsInit() {
    if (!videoAds.supported()) return device_.log.debug("video ads: not supported");
    // The listener is in place before configure, so an event sent during that call is not lost.
    listening_.push_back(
        videoAds.events.listen([this](auto event, const auto& ad) { handleInterstitialEvent(event, ad); }));
    videoAds.configure({.required = true, .text = "0"}, settings_.videoAppId, settings_.videoZone);
}

void Outreach::VideoAdRequestFun() const {
    if (videoAds.supported()) videoAds.request(settings_.videoZone);
}

void Outreach::showKeptVideoAd() const {
    if (videoAds.supported() && keptAd_) videoAds.show(*keptAd_);
}

void Outreach::handleInterstitialEvent(VideoAdService::Event event,
                                       const std::optional<VideoAdService::Ad>& ad) {
    using enum VideoAdService::Event;
    logged<VideoAdService::Event>("video ads")(event);
    // The ad is kept before Filled is looked at, because the flag needs a kept ad: a first Filled
    // that brings an ad of the configured zone sets both in one call.
    if (ad && ad->zone == settings_.videoZone) keptAd_ = ad;
    if (event == Filled && keptAd_) RequestFilled = true;
    if (event == Opened || event == Closed) videoShowing = event == Opened;
    // The flag drops before the new request goes out, so that a request answered at once can raise
    // it again.
    if (event == NotFilled || event == Closed) {
        RequestFilled = false;
        VideoAdRequestFun();
    }
    // Comes last, so that listeners find videoShowing already false and the next request made.
    if (event == Closed) videoClosed.emit();
}

void Outreach::showRatingsPageNow() const {
    if (rating_.supported()) rating_.showRatingsPageNow();
}

void Outreach::openMoreGames() const {
    // The developer's name is escaped because a space or an ampersand in it would break the query.
    device_.browser.open(settings_.store + "/store/apps/developer?id=" + urlEncoded(settings_.developer) +
                         "&hl=en");
}

void Outreach::openPrivacyPage() const { device_.browser.open(settings_.site + "/m/privacy-policy.html"); }

void Outreach::openWalkthrough(const std::string& page) const {
    device_.browser.open(settings_.site + "/videos/" + page + ".html");
}

}  // namespace launcher
