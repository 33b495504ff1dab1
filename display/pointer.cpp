#include "display/pointer.h"

#include <utility>

#include "display/hit_test.h"
#include "display/stage.h"

namespace display {
namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

/// Where the last `count` characters of a UTF-8 text begin.
std::size_t startOfLast(const std::string& text, int count) {
    std::size_t start = text.size();
    while (start > 0 && count > 0) count -= startsCharacter(text[--start]) ? 1 : 0;
    return start;
}

/// Marks the pointer's own dispatch for as long as it lasts.
class ScopedTouch {
public:
    explicit ScopedTouch(bool& touching) : touching_(touching), was_(std::exchange(touching, true)) {}
    ~ScopedTouch() { touching_ = was_; }
    ScopedTouch(const ScopedTouch&) = delete;
    ScopedTouch& operator=(const ScopedTouch&) = delete;

private:
    bool& touching_;
    bool was_;
};

}  // namespace

Cursor Pointer::cursor() const {
    if (hider_) return Cursor::Hidden;
    const Clip* target = tapTarget(root_, position_);
    return target && target->buttonMode ? Cursor::Hand : Cursor::Arrow;
}

const Clip* Pointer::focus() const { return focus_ && focus_->mouseEnabled ? focus_.get() : nullptr; }

void Pointer::hold(Clip& owner, Action onRelease) {
    holder_ = &owner;
    onRelease_ = std::move(onRelease);
}

void Pointer::drag(Clip& clip) {
    dragged_ = &clip;
    clip.position = clip.parent()->toStage().inverted().map(position_);
}

void Pointer::letGo() {
    // The release that follows a cancelled drag goes to nothing, as one whose clip has gone.
    if (holder_) pressed_ = {};
    holder_ = dragged_ = hider_ = {};
    onRelease_ = {};
}

void Pointer::coverChanged() {
    if (!touching_) settledAt_ = root_.stage().now() + kCoverSettleTime;
}

bool Pointer::settling() const { return root_.stage().now() < settledAt_; }

void Pointer::move(Point to) {
    position_ = to;
    if (dragged_) drag(*dragged_);

    Clip* target = tapTarget(root_, position_);
    if (target != over_.get()) hover(target);
}

void Pointer::hover(Clip* target) {
    if (const ClipRef left = std::exchange(over_, target)) left->dispatch(Event::Out);
    if (over_) over_->dispatch(Event::Over);
}

void Pointer::press() {
    if (holder_) return;
    if (settling()) {
        pressed_ = {};
        pressTaken_ = true;  // So that its release goes with it.
        return;
    }
    pressed_ = tapTarget(root_, position_);
    pressTaken_ = static_cast<bool>(pressed_);
    const bool onField = pressed_ && pressed_->symbol().text && pressed_->symbol().text->editableLength > 0;
    if (!pressed_ || !pressed_->keepsFocus) focus_ = onField ? pressed_ : ClipRef{};
    const ScopedTouch touch(touching_);
    if (pressed_) pressed_->dispatch(Event::Down);
}

void Pointer::release() {
    const ClipRef pressed = std::exchange(pressed_, {});
    const bool taken = std::exchange(pressTaken_, false);
    const ScopedTouch touch(touching_);
    if (holder_) {
        const Action onRelease = onRelease_;  // A copy: it lets go.
        onRelease();
        return;
    }
    // A touch belongs to the clip that took its press. If that clip has gone since, an overlay that closed,
    // say, the release goes with it: what lay beneath never had the press.
    if (taken && !pressed) return;
    const ClipRef target = tapTarget(root_, position_);
    if (target) target->dispatch(Event::Up);
    if (target && target.get() == pressed.get()) target->dispatch(Event::Click);
}

void Pointer::leave() { hover(nullptr); }

/// A full field drops its oldest characters, so a field of one is simply overwritten. The text goes in a
/// character at a time, since each may move the focus to another field.
void Pointer::type(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && !startsCharacter(text[end])) ++end;
        if (!focus()) return;
        std::string& content = focus_->text;
        content += text.substr(start, end - start);
        content.erase(0, startOfLast(content, focus_->symbol().text->editableLength));
        focus_->dispatch(Event::Change);
        start = end;
    }
}

void Pointer::erase() {
    if (!focus()) return;
    if (focus_->text.empty()) return focus_->dispatch(Event::EraseEmpty);
    focus_->text.erase(startOfLast(focus_->text, 1));
    focus_->dispatch(Event::Change);
}

}  // namespace display
