#pragma once

#include "launcher/settings.h"
#include "platform/services.h"

namespace launcher {

/// The launcher's dealings with the outside: ads, push, rating and web pages. A service that is not
/// supported is not set up, and what would use it does nothing.
class Outreach {
public:
    Outreach(platform::Device device, platform::Services services, Settings settings);
    Outreach(const Outreach&) = delete;
    Outreach& operator=(const Outreach&) = delete;

    void showSmartBanner() const;
    void preloadInterstitialAd() const;
    void showPendingInterstitial() const;

    /// A video ad has been loaded, and not closed since.
    bool RequestFilled = false;
    /// A video ad is on screen: it has opened and not closed since.
    bool videoShowing = false;
    platform::Signal<> videoClosed;
    void VideoAdRequestFun() const;
    void showKeptVideoAd() const;

    void showRatingsPageNow() const;
    void openMoreGames() const;
    void openPrivacyPage() const;
    void openWalkthrough(const std::string& page) const;

private:
    void BannerAdsInit();
    void PushInit();
    void RatePromptInit();
    void VideoAdsInit();
    void handleInterstitialEvent(platform::VideoAdService::Event event,
                                 const std::optional<platform::VideoAdService::Ad>& ad);
    /// A listener that only writes a debug line.
    template <class Event>
    std::function<void(Event)> logged(const char* service) const;

    platform::Device device_;
    platform::AdService& ads_;
    platform::VideoAdService& videoAds;
    platform::PushService& push_;
    platform::RatingService& rating_;
    Settings settings_;
    std::optional<platform::VideoAdService::Ad> keptAd_;
    /// Last, so that the listeners go before anything that they use.
    std::vector<platform::Connection> listening_;
};

}  // namespace launcher
