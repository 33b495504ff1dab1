/*
 * Gives the local services their delays and their scenes, all of which hang on one layer added to
 * the overlay. The network is looked at when a request is made, and that alone decides between
 * success and failure. Adverts take turns by a counter that is shared by all scenes of one
 * service.
 */
#include "platform/local/local_service.h"

#include "display/stage.h"

namespace platform::local {

using namespace std::chrono_literals;

namespace {

constexpr auto kAnswerTime = 50ms;
constexpr auto kFailureTime = 5s;

}  // namespace

LocalService::LocalService(display::Clip& overlay, Device device)
    : layer_(overlay.addScene("platform/layer")), device_(device) {}

bool LocalService::online() const {
    const auto interfaces = device_.network.interfaces();
    return interfaces && std::ranges::any_of(*interfaces, &Network::Interface::active);
}

void LocalService::later(display::Action action) { layer_.after(kAnswerTime, std::move(action)); }

void LocalService::answer(display::Action succeed, display::Action fail) {
    if (online()) {
        later(std::move(succeed));
        return;
    }
    // An interval that ends itself, not a timeout: retries go on for as long as the network is away,
    // and are nothing that the app is busy with.
    const auto timer = std::make_shared<display::Timer>();
    *timer = layer_.every(kFailureTime, [this, timer, fail = std::move(fail)] {
        // The handle exists only once every() has returned, so the callback reaches it through a
        // shared pointer.
        layer_.cancel(*timer);
        fail();
    });
}

display::Clip& LocalService::showAdvert(const std::string& scene) {
    display::Clip& shown = layer_.addScene(scene);
    showNextGame(shown["advert"]);
    return shown;
}

display::Clip& LocalService::showCover(const std::string& scene) {
    layer_.stage().pointer().coverChanged();
    return layer_.addScene(scene);
}

void LocalService::closeCover(display::Clip& shown) {
    shown.remove();
    layer_.stage().pointer().coverChanged();
}

display::Clip& LocalService::showFullScreen(const std::string& scene) {
    layer_.stage().pointer().coverChanged();
    return showAdvert(scene);
}

void LocalService::showNextGame(display::Clip& advert) {
    // The counter becomes a frame from 1 up: with 4 frames, counts 0, 3 and 4 give frames 1, 4 and
    // 1.
    advert.gotoAndStop(advertsShown_++ % advert.totalFrames() + 1);
    // One more step is enough, as the next frame differs whenever there are two or more.
    if (showsGameOnScreen(advert)) advert.gotoAndStop(advertsShown_++ % advert.totalFrames() + 1);
}

bool LocalService::showsGameOnScreen(const display::Clip& advert) const {
    return onScreen_ && onScreen_() == advert.currentFrame();
}

}  // namespace platform::local
