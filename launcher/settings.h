#pragma once

#include <string>

namespace launcher {

struct Settings {
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string videoAppId;
    std::string videoZone;
    std::string pushAppId;
    std::string pushSender;
    std::string ratingId;
    std::string site;   ///< Scheme and host of the walkthrough and privacy pages.
    std::string store;  ///< Scheme and host of the store.
    std::string developer;
};

/// As the CMake cache of this build has them.
Settings buildSettings();

}  // namespace launcher
