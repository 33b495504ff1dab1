#pragma once

#include "platform/device.h"

// The outside services. Their events never come within the call that caused them, and a failure only
// after a pause, so whoever answers a failure by asking again can neither recurse nor spin.
namespace platform {

/// Banners and full-screen ads.
class AdService {
public:
    enum class Event { BannerFailed, InterstitialFailed, Received, Presented, Dismissed, LeftApp };

    virtual ~AdService() = default;
    virtual bool supported() const = 0;
    virtual void initialise(const std::string& bannerUnit) = 0;
    /// As wide as the screen, at the bottom.
    virtual void showSmartBanner() = 0;
    virtual void destroyBanner() = 0;
    /// False if it refuses, because an earlier one is still loading or showing.
    virtual bool loadInterstitial(const std::string& unit) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    Signal<Event> events;
};

class VideoAdService {
public:
    struct Consent {
        bool required = false;
        std::string text;
    };
    struct Ad {
        std::string zone;
        int id = 0;
    };
    enum class Event { Filled, NotFilled, Opened, Closed, Clicked, Expiring, LeftApp };

    virtual ~VideoAdService() = default;
    virtual bool supported() const = 0;
    virtual void configure(const Consent& consent, const std::string& appId, const std::string& zone) = 0;
    virtual void request(const std::string& zone) = 0;
    virtual void show(const Ad& ad) = 0;

    Signal<Event, std::optional<Ad>> events;
};

class PushService {
public:
    enum class Event {
        AlertDismissed,
        ReceivedInForeground,
        ResumedFromNotification,
        Registered,
        RegistrationFailed
    };

    virtual ~PushService() = default;
    virtual bool supported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    virtual void initialise(const std::string& appId, const std::string& sender, bool showAlerts) = 0;

    Signal<Event> events;
};

class RatingService {
public:
    struct Prompt {
        std::string appId;
        std::string title, message, rateText, laterText, neverText;
        /// What has to pass before the player is asked.
        int days = 0, launches = 0, significantEvents = 0;
    };
    enum class Event { Rated, Later, Never, NoNetwork, Shown };

    virtual ~RatingService() = default;
    virtual bool supported() const = 0;
    virtual void create(const Prompt& prompt) = 0;
    virtual void reportLaunch() = 0;
    virtual void showRatingsPageNow() = 0;

    Signal<Event> events;
};

struct Services {
    AdService& ads;
    VideoAdService& videoAds;
    PushService& push;
    RatingService& rating;
};

}  // namespace platform
