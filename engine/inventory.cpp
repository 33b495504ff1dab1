/*
 * Keeps the held items in an array, newest first, and lays out their icons on the strip to match.
 * A pick-up only changes the array; the icon takes its slot when the flight lands and calls
 * funloop, while using an item up lays out the strip at once. Piece counts live in the counters of
 * the described stacks, and the badges are written from them.
 */
#include "engine/inventory.h"

#include "engine/game.h"

namespace engine {
namespace {

constexpr double kParkedX = -500;
constexpr Time kScrollTime = 500ms;
constexpr double kDimmed = 0.4;

}  // namespace

// The strip's unscrolled height is read here, before a scroll can change it; reset returns to it
// and dimArrows measures from it.
Inventory::Inventory(Game& game) : game_(game), startY_(content().position.y) {}

Clip& Inventory::content() const { return game_[chrome::kStrip]; }

Clip& Inventory::icon(Item item) const { return content()[chrome::icon(item)]; }

Clip* Inventory::slot(std::size_t index) const { return content().find(chrome::slot(index)); }

// Slots are numbered from 0, and the first missing number ends the count.
int Inventory::capacity() const {
    int count = 0;
    while (slot(count)) ++count;
    return count;
}

// The result points into the description's list, so it is good only until that list changes.
const Stack* Inventory::stack(Item item) const {
    const auto& stacks = game_.description.stacks;
    const auto found = std::ranges::find(stacks, item, &Stack::item);
    return found == stacks.end() ? nullptr : &*found;
}

// For a stack, the first piece raises the count from 0 to 1, reports the change and flies to the
// strip. A second makes it 2 and, as the item is already held, goes to furtherPiece without
// running beforeFlight.
void Inventory::take(Item item, const Action& beforeFlight) {
    if (const Stack* pieces = stack(item)) {
        ++pieces->counter->value;
        if (holds(item)) {
            runHook(game_.description.hooks.pickedUp, item);
            return pieces->furtherPiece();
        }
        runHook(pieces->changed, true);
    }
    runHook(beforeFlight);
    subtakeInv(item);
}

void Inventory::subtakeInv(Item item) {
    if (game_.description.handling.pickUpSound) game_.playSound("Button");
    // The item counts as held before it flies, so the hook and anything that runs during the
    // flight find it in the array.
    hold(item);
    runHook(game_.description.hooks.pickedUp, item);
    game_.flights.pickUp(item);
}

void Inventory::hold(Item item) {
    // New items go to the front and so take slot 0 at the next layout; one already held keeps its
    // place.
    if (!holds(item)) array.insert(array.begin(), item);
}

void Inventory::useUp(Item item) {
    // An item that is not held ends the call here, so the stack's hook runs only when the item
    // really leaves.
    if (std::erase(array, item) == 0) return;
    if (const Stack* pieces = stack(item)) runHook(pieces->changed, false);
    funloop();
}

void Inventory::showLook(Item item) const {
    for (const ExamineView& view : game_.description.examining.views) {
        // Frame 2 is the revealed look and frame 1 the plain one. A view without a reveal test
        // leaves the icon's frame alone.
        if (view.item == item && view.revealed.given()) icon(item).gotoAndStop(view.revealed.holds() ? 2 : 1);
    }
}

void Inventory::showLooks() const {
    for (const ExamineView& view : game_.description.examining.views) showLook(view.item);
}

void Inventory::changeCount(const Stack& stack, int by) const {
    // Stops at zero: taking one from 0 leaves 0.
    stack.counter->value = std::max(0, stack.counter->value + by);
    writeBadge(stack);
}

void Inventory::writeBadge(const Stack& stack) const {
    Clip& stackIcon = icon(stack.item);
    // An icon that a stack keeps with none left shows no count, since a 0 reads as a piece still held.
    stackIcon[chrome::kCountBox].visible = stack.counter->value > 0;
    const std::string count = std::to_string(stack.counter->value);
    // Each layout rewrites all badges, so an unchanged count must stop here or its icon would play
    // again.
    if (stackIcon[chrome::kCount].text == count) return;
    stackIcon[chrome::kCount].text = count;
    if (stackIcon.totalFrames() > 2 && holds(stack.item)) stackIcon.gotoAndPlay(2);
}

void Inventory::funloop() const {
    // All icons are parked first, which clears away those of items no longer held. A held item
    // with no slot stays parked too.
    for (Item item = 1; item <= game_.description.total; ++item) icon(item).position.x = kParkedX;
    for (std::size_t index = 0; index < array.size(); ++index) {
        if (const Clip* place = slot(index)) icon(array[index]).position = place->position;
    }
    for (const Stack& each : game_.description.stacks) writeBadge(each);
    // Comes after the placing, because it reads the position of the last icon.
    dimArrows();
}

void Inventory::showIcons() const {
    for (Item item = 1; item <= game_.description.total; ++item) icon(item).visible = true;
}

void Inventory::inventrys() {
    for (Item item = 1; item <= game_.description.total; ++item) {
        icon(item).arm(Event::Down, [this, item] { game_.hand.pannalscontentclicks(item); });
    }
    if (!game_.description.scroller) return;
    const Scroller scroller = *game_.description.scroller;
    game_[chrome::kStripUp].arm(Event::Down, [this, scroller] {
        // The upper arrow lowers y, which brings later slots into view: with a step of 80, the
        // strip goes from 0 to -80.
        if (content().position.y > scroller.upperBound) scroll(-scroller.step);
    });
    game_[chrome::kStripDown].arm(Event::Click, [this, scroller] {
        if (content().position.y < scroller.lowerBound) scroll(scroller.step);
    });
}

void Inventory::scroll(double by) {
    // Locked until the tween ends, so a second press cannot measure its target from a strip in
    // mid-scroll.
    game_.DisabledFunc(content());
    content().tween({.duration = kScrollTime, .to = content().position + Point{0, by}, .then = [this] {
                         game_.EnabledFunc(content());
                         dimArrows();
                     }});
}

/// An arrow is bright if it would bring items into view.
void Inventory::dimArrows() const {
    if (!game_.description.scroller) return;
    const double scrolled = startY_ - content().position.y;
    // The last item in the array has the last slot in use. With a step of 300 and 300 already
    // scrolled, an icon at 650 lies beyond 600 and keeps the arrow bright.
    const bool moreBelow =
        !array.empty() && icon(array.back()).position.y > scrolled + game_.description.scroller->step;
    game_[chrome::kStripUp].alpha = moreBelow ? 1 : kDimmed;
    game_[chrome::kStripDown].alpha = scrolled > 0 ? 1 : kDimmed;
}

void Inventory::disarmIcons() const {
    for (Item item = 1; item <= game_.description.total; ++item) icon(item).disarm();
}

void Inventory::reset() {
    array.clear();
    // A scroll still running would move the strip away from the start position set next.
    content().stopTween();
    content().position.y = startY_;
    for (Item item = 1; item <= game_.description.total; ++item) icon(item).gotoAndStop(1);
    showIcons();
    // Runs on the emptied array, so it parks every icon, and on the restored position, so both
    // scroll arrows come out dim.
    funloop();
}

}  // namespace engine
