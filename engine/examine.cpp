/*
 * Opens an item's examine view by moving one timeline, the panel's or else the game's own, to the
 * view's frame, and closes it by moving that timeline back. Whether a view is open is read from
 * the current frame, not stored.
 */
#include "engine/examine.h"

#include "engine/game.h"

namespace engine {
namespace {

constexpr Point kParked{1500, 230};

}  // namespace

Clip* Examine::panel() const {
    const std::string& name = game_.description.examining.panel;
    return name.empty() ? nullptr : &game_[name];
}

Clip& Examine::timeline() const {
    Clip* clip = panel();
    return clip ? *clip : game_;
}

// Also 0 without a panel, even while a view shows.
int Examine::view() const { return panel() && showing() ? panel()->currentFrame() : 0; }

bool Examine::showing() const {
    const Clip& clip = timeline();
    return std::ranges::any_of(game_.description.examining.views, [&](const ExamineView& each) {
        return clip.frameNumber(each.view) == clip.currentFrame();
    });
}

bool Examine::open(Item item) {
    const Examining& examining = game_.description.examining;
    const auto row = std::ranges::find(examining.views, item, &ExamineView::item);
    if (row == examining.views.end() || !row->when.allows()) return false;
    Clip& clip = timeline();
    // An open view is never replaced: the result is true just for its own item, if `ownViewStays`.
    // Leaving here also keeps a view's frame out of `cframe`, which closing returns to.
    if (showing()) return examining.ownViewStays && clip.currentFrame() == clip.frameNumber(row->view);

    if (!panel()) game_.state.cframe.value = game_.currentFrame();
    if (examining.openAt) clip.position = *examining.openAt;
    clip.gotoAndStop(row->view);
    if (!row->clip.empty()) row->content.bind(game_, clip[row->clip]);
    showCloseButton();
    return true;
}

void Examine::btncloserfuns() {
    // Must precede the move, while the current frame is still the view's.
    runHook(game_.description.examining.closing, timeline().currentFrame());
    game_.inventory.showLooks();
    game_.playSound("Button");
    if (!panel()) return game_.gotoAndStop(game_.state.cframe.value);
    reset();
}

void Examine::showCloseButton() {
    Clip* button = game_.find(game_.description.examining.closeButton);
    if (!button) return;
    button->visible = showing();
    button->arm(Event::Down, [this] { btncloserfuns(); });
}

void Examine::reset() {
    if (Clip* clip = panel()) {
        clip->gotoAndStop(1);
        if (game_.description.examining.openAt) clip->position = kParked;
    }
    // Follows the move, because the button's visibility depends on the current frame.
    showCloseButton();
}

}  // namespace engine
