#pragma once

#include <string_view>

#include "display/clip.h"

namespace display {

enum class Cursor { Arrow, Hand, Hidden };

/// How long after a layer over the stage came or went by itself a press still counts as aimed at what
/// the screen showed before.
inline constexpr Time kCoverSettleTime = std::chrono::milliseconds{500};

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

    /// A layer over the stage, such as an ad, came or went. Unless a press or release of the pointer did
    /// that, it did so by itself, and a press that begins within kCoverSettleTime of it goes to nothing,
    /// as does its release: the finger was aimed at what the screen showed a moment ago, and what lies
    /// there now never gets that touch. The player's own taps that follow their own doing all count.
    void coverChanged();
    /// Whether a press now would go to nothing for that reason.
    bool settling() const;

    /// Typing into the focused field, and leaving it: for the keys of a keyboard on the stage. The device's
    /// keys come through the stage.
    void type(std::string_view text);
    void erase();
    void leaveField() { focus_ = {}; }
    /// Gives the focus to a text field, as a tap on it would: for fields that pass it on to each other.
    void focusOn(Clip& field) { focus_ = &field; }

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
    Time settledAt_{};
    bool touching_ = false;  ///< A press or release is being dispatched.
};

}  // namespace display
