#pragma once

#include <functional>
#include <optional>

#include "display/clip.h"
#include "platform/device.h"

// Working versions of the outside services that talk to nobody: they advertise the app's own games.
namespace platform::local {

/// What they share: a layer of their own above the app, and answers that come later.
class LocalService {
public:
    /// The game that the player has on screen, by its menu slot, if any: the ads show the others.
    using OnScreen = std::function<std::optional<int>()>;
    void advertiseAround(OnScreen onScreen) { onScreen_ = std::move(onScreen); }

protected:
    LocalService(display::Clip& overlay, Device device);

    bool online() const;
    /// Runs `succeed` on a later turn or, without a network, `fail` after a pause.
    void answer(display::Action succeed, display::Action fail);
    void later(display::Action action);
    /// Shows a scene that holds a clip `advert`, with the next game in turn.
    display::Clip& showAdvert(const std::string& scene);
    /// A scene that covers the app, such as a full-screen advert or a dialog, and its removal. Either, when
    /// no tap of the player's does it, holds off the pointer for a moment (Pointer::coverChanged).
    display::Clip& showCover(const std::string& scene);
    void closeCover(display::Clip& shown);
    /// showAdvert() as a cover.
    display::Clip& showFullScreen(const std::string& scene);
    /// Turns `advert` (a frame a game, in menu order) to the next game in turn that is not on screen.
    void showNextGame(display::Clip& advert);
    bool showsGameOnScreen(const display::Clip& advert) const;

    display::Clip& layer_;
    Device device_;

private:
    int advertsShown_ = 0;
    OnScreen onScreen_;
};

}  // namespace platform::local
