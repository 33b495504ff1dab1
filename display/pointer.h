#pragma once

#include <string_view>

#include "display/clip.h"

namespace display {

enum class Cursor { Arrow, Hand, Hidden };

/// The one finger or mouse, and the text field that it last chose.
class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    Point position() const { return position_; }
    Cursor cursor() const;
    /// The clip that is being pressed, if any.
    const Clip* pressed() const { return pressed_.get(); }
    /// The text field that typing goes to, if any.
    const Clip* focus() const;

    /// Until letGo(), every release runs `onRelease`, wherever it happens and whatever is locked, and
    /// no clip is pressed or clicked.
    void hold(Clip& owner, Action onRelease);
    /// Keeps the clip's origin on the pointer until letGo().
    void drag(Clip& clip);
    /// Hides the cursor until letGo().
    void hide(Clip& owner) { hider_ = &owner; }
    /// Ends all three; so does the removal of their clips.
    void letGo();

    /// Typing into the focused field, and leaving it: for the keys of a keyboard on the stage. The device's
    /// keys come through the stage.
    void type(std::string_view text);
    void erase();
    void leaveField() { focus_ = {}; }

private:
    friend class Stage;

    void move(Point to);
    void press();
    void release();
    /// Over nothing, until the next move.
    void leave();
    /// Out to the clip it was over, then Over to the target, if any.
    void hover(Clip* target);

    Clip& root_;
    Point position_{-1, -1};
    ClipRef over_;
    ClipRef pressed_;
    /// The last press landed on a clip, which may have gone since.
    bool pressTaken_ = false;
    ClipRef focus_;
    ClipRef dragged_;
    ClipRef hider_;
    ClipRef holder_;
    Action onRelease_;
};

}  // namespace display
