#pragma once

#include "display/stage.h"
#include "platform/device.h"

namespace launcher {

/// The app's own keyboard, for a system that puts none on the screen. It lies over the bottom of the stage,
/// above everything else, while a text field has the focus, and its keys type into that field; the device's
/// keys go on typing too. A key leaves the field its focus. "done", like a press anywhere but on a field or
/// the keyboard, takes the focus away, and the keyboard goes with it.
class ScreenKeyboard {
public:
    ScreenKeyboard(display::Stage& stage, platform::Device device);
    ScreenKeyboard(const ScreenKeyboard&) = delete;
    ScreenKeyboard& operator=(const ScreenKeyboard&) = delete;

private:
    void arm(display::Clip& key, display::Action action);
    void follow();

    display::Stage& stage_;
    platform::Device device_;
    display::Clip& layer_;
    display::Connection focusChanged_;
};

}  // namespace launcher
