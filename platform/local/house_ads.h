/*
 * Declares two advert services that keep their own state and take their timing and scenes from
 * LocalService. An interstitial goes from None through Loading to Ready, then to Showing and back
 * to None, and a failed load returns it to None. Video ads are told apart by rising ids instead of
 * phases.
 */
#pragma once

#include "platform/local/local_service.h"
#include "platform/services.h"

namespace platform::local {

class HouseAds : public AdService, LocalService {
public:
    HouseAds(display::Clip& overlay, Device device) : LocalService(overlay, device) {}
    using LocalService::advertiseAround;

    bool supported() const override { return true; }
    void initialise(const std::string& /*bannerUnit*/) override {}
    void showSmartBanner() override;
    void destroyBanner() override;
    bool loadInterstitial(const std::string& unit) override;
    bool interstitialReady() const override { return interstitial_ == Phase::Ready; }
    void showInterstitial() override;

private:
    enum class Phase { None, Loading, Ready, Showing };

    void settleInterstitial(Phase phase, Event event);

    display::ClipRef banner_;
    // Tells a late answer whether the banner is still wanted.
    bool bannerWanted_ = false;
    Phase interstitial_ = Phase::None;
};

class HouseVideoAds : public VideoAdService, LocalService {
public:
    HouseVideoAds(display::Clip& overlay, Device device) : LocalService(overlay, device) {}
    using LocalService::advertiseAround;

    bool supported() const override { return true; }
    void configure(const Consent&, const std::string& /*appId*/, const std::string& /*zone*/) override {}
    void request(const std::string& zone) override;
    /// Each ad shows once; asking for it again does nothing.
    void show(const Ad& ad) override;

private:
    // Also the id of the newest filled ad, so the first one gets 1 and lastShown_ at 0 refuses
    // none.
    int lastLoaded_ = 0;
    int lastShown_ = 0;
    bool requesting_ = false;
    display::ClipRef video_;
};

}  // namespace platform::local
