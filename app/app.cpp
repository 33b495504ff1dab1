/*
 * Wires the app together: the service layers join the stage first, then the launcher is built on
 * references to them and placed beneath.
 */
#include "app/app.h"

namespace app {

App::App(display::Library& art, platform::Device device, launcher::GameList games)
    : stage(art),
      ads_(stage.root(), device),
      videoAds_(stage.root(), device),
      push_(stage.root(), device),
      rating_(stage.root(), device, settings_.store),
      keyboard_(stage, device) {
    // Looks launcher_ up at each call, since it stays null until the launcher exists.
    const auto onScreen = [this] { return launcher_ ? launcher_->hostedSlot() : std::nullopt; };
    ads_.advertiseAround(onScreen);
    videoAds_.advertiseAround(onScreen);
    const platform::Services services{ads_, videoAds_, push_, rating_};
    auto launcher = std::make_unique<launcher::Ads>(stage, device, services, settings_, std::move(games));
    launcher_ = launcher.get();
    stage.root().add(std::move(launcher)).setDepth(0);
    device.lifecycle.launched.emit();
    device.lifecycle.activated.emit();
}

}  // namespace app
