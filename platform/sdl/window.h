#pragma once

#include <filesystem>
#include <memory>

#include "display/stage.h"
#include "platform/device.h"

namespace platform {

/// The real device, on SDL: a window with the stage stretched to it, and everything around it.
class Window {
public:
    /// Throws if there is no display.
    explicit Window(const std::filesystem::path& artFolder);
    ~Window();

    Device device();
    /// False once the app is to end; it has been deactivated by then.
    bool open() const;
    /// Brings the stage up to the present and hands it what has happened.
    void update(display::Stage& stage);
    /// Draws the stage unless it looks as it did. Says whether it drew.
    bool draw(const display::Stage& stage);
    /// Sleeps until there is input or the stage has something to do.
    void wait(const display::Stage& stage);

private:
    class Implementation;
    std::unique_ptr<Implementation> self_;
};

}  // namespace platform
