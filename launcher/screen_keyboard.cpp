#include "launcher/screen_keyboard.h"

#include "launcher/named_clips.h"

namespace launcher {

using display::Clip;
using display::Event;

ScreenKeyboard::ScreenKeyboard(display::Stage& stage, platform::Device device)
    : stage_(stage), device_(device), layer_(stage.root().addScene(kKeyboardScene)) {
    Clip& keys = layer_[kKeys];
    keys.keepsFocus = true;  // A press between the keys misses, and changes nothing.
    display::Pointer& pointer = stage.pointer();
    for (const char letter : kLetterKeys) {
        const std::string text{letter};
        arm(keys[text], [&pointer, text] { pointer.type(text); });
    }
    arm(keys[kEraseKey], [&pointer] { pointer.erase(); });
    arm(keys[kDoneKey], [&pointer] { pointer.leaveField(); });
    focusChanged_ = stage.focusChanged.listen([this] { follow(); });
    follow();
}

/// Keys act when tapped, as the launcher's buttons do, and keep the focus on the field while pressed.
void ScreenKeyboard::arm(Clip& key, display::Action action) {
    key.keepsFocus = true;
    key.arm(Event::Click, [this, action = std::move(action)] {
        device_.sound.play("Button");
        action();
    });
}

void ScreenKeyboard::follow() {
    layer_.visible = stage_.pointer().focus() && !device_.keyboard.shownBySystem();
}

}  // namespace launcher
