#pragma once

#include "display/stage.h"
#include "launcher/ads.h"
#include "launcher/screen_keyboard.h"
#include "platform/local/house_ads.h"
#include "platform/local/logging_push.h"
#include "platform/local/rating_prompt.h"

namespace app {

/// The six games by menu slot, each with a fresh state.
launcher::GameList games();

/// The whole app on whatever device it is given: the launcher, and the services' layers above it.
class App {
public:
    App(display::Library& art, platform::Device device, launcher::GameList games);

    display::Stage stage;
    launcher::Ads& launcher() const { return *launcher_; }

private:
    launcher::Settings settings_ = launcher::buildSettings();
    platform::local::HouseAds ads_;
    platform::local::HouseVideoAds videoAds_;
    platform::local::LoggingPush push_;
    platform::local::RatingPrompt rating_;
    launcher::ScreenKeyboard keyboard_;  ///< Above the services' layers, as the system's own would be.
    launcher::Ads* launcher_ = nullptr;
};

}  // namespace app
