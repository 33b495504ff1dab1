#pragma once

#include "display/clip.h"
#include "platform/device.h"

// Working versions of the outside services that talk to nobody: they advertise the app's own games.
namespace platform::local {

/// What they share: a layer of their own above the app, and answers that come later.
class LocalService {
protected:
    LocalService(display::Clip& overlay, Device device);

    bool online() const;
    /// Runs `succeed` on a later turn or, without a network, `fail` after a pause.
    void answer(display::Action succeed, display::Action fail);
    void later(display::Action action);
    /// Shows a scene that holds a clip `advert`, with the next game in turn.
    display::Clip& showAdvert(const std::string& scene);

    display::Clip& layer_;
    Device device_;

private:
    int advertsShown_ = 0;
};

}  // namespace platform::local
