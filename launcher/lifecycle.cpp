// Losing the network, and going to the background and back.
#include <utility>

#include "launcher/ads.h"

#include "display/stage.h"

namespace launcher {

using namespace std::chrono_literals;

void Ads::listenToDevice() {
    platform::Lifecycle& app = device_.lifecycle;
    listening_.push_back(device_.network.changed.listen([this] { isConnectionOn(); }));
    listening_.push_back(app.activated.listen([this] { onResume(); }));
    listening_.push_back(app.deactivated.listen([this] { handleDeactivate(); }));
    // No key gets handling of its own: Back does whatever the platform does.
    if (app.cpuArchitecture() == "ARM")
        listening_.push_back(app.activated.listen([&app] { app.keepAwake(); }));

    wireButton(child(kOfflineNoticeOk), [this, &app] {
        saveHostedGame();
        app.quit();
    });
}

void Ads::isConnectionOn() {
    // Without a list, the last answer stands.
    if (const auto interfaces = device_.network.interfaces(); interfaces && !interfaces->empty()) {
        hasWifi = std::ranges::any_of(*interfaces, &platform::Network::Interface::active);
    }
    // The notice comes and goes by itself; the pointer holds off a moment either way.
    if (hasWifi) {
        if (std::exchange(child(kOfflineNotice).visible, false)) stage().pointer().coverChanged();
        if (std::exchange(gameInterPause, false) && gametimeStart) outreach_.showSmartBanner();
    } else if (atMenuFrame()) {
        gameInterPause = true;
        after(1000ms, [this] {
            if (!gameInterPause) return;
            device_.sound.stopAll();
            child(kOfflineNotice).visible = true;
            stage().pointer().coverChanged();
        });
    }
}

void Ads::handleDeactivate() {
    freezeAdBreak();
    if (atMenuFrame()) timedeactive = true;
    saveHostedGame();
}

void Ads::onResume() {
    timedeactive = false;
    thawAdBreak();
    resumeLoadingAnimation();
}

void Ads::saveHostedGame() const {
    HostedGame* game = hostedGame();
    if (game && game->currentFrame() >= kFirstSceneFrame) game->saveFun();
}

}  // namespace launcher
