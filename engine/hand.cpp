#include "engine/hand.h"

#include <utility>

#include "display/hit_test.h"
#include "display/stage.h"
#include "engine/game.h"

namespace engine {
namespace {

bool isAt(const Clip& target, const Frame& stage) {
    return stage.label.empty() ? target.currentFrame() == stage.number : target.currentLabel() == stage.label;
}

}  // namespace

void Hand::pannalscontentclicks(Item item) {
    if (game_.description.handling.pressSound) game_.playSound("Button");
    if (coomonboo) return;
    ans = item;
    if (!game_.examine.open(item)) startDrag();
}

void Hand::startDrag() {
    display::Pointer& pointer = game_.stage().pointer();
    coomonboo = dragging_ = true;
    pressPoint_ = pointer.position();
    game_.flights.lift(ans);

    const Stack* stack = game_.inventory.stack(ans);
    const int pieces = stack ? stack->counter->value : 0;
    game_.inventory.icon(ans).visible = pieces > 1;
    if (pieces > 0 && game_.description.handling.takesPieceAtPress) {
        game_.inventory.changeCount(*stack, -1);
        owed_ = stack;
    }

    holdPointer();
    pointer.drag(game_.flights.called());
    if (game_.description.handling.hidesPointer) pointer.hide(game_);
    areaWatch_ = game_.everyFrame([this] { hit_move(); });
    runHook(game_.description.hooks.dragStarted, ans);
}

void Hand::holdPointer() {
    game_.stage().pointer().hold(game_, [this] { hitfunscheck(); });
}

void Hand::leaveCopyToGame() {
    game_.cancel(areaWatch_);
    game_.stage().pointer().letGo();
    holdPointer();
}

void Hand::stopDrag() {
    if (!std::exchange(dragging_, false)) return;
    game_.cancel(areaWatch_);
    game_.stage().pointer().letGo();
    runHook(game_.description.hooks.dragEnded, ans);
}

void Hand::hit_move() {
    const Point at = game_.stage().pointer().position();
    const auto& [left, rightTop, bottom] = chrome::kDragBounds;
    const Point v1 = game_[left].position;
    const Point v2 = game_[rightTop].position;
    const Point v3 = game_[bottom].position;
    if (at.x < v1.x || at.x > v2.x || at.y < v2.y || at.y > v3.y) miss();
}

void Hand::miss() {
    if (!dragging_) return;
    stopDrag();
    if (owed_) game_.inventory.changeCount(*std::exchange(owed_, nullptr), +1);
    allhidefun();
    debounce(game_.description.handling.missDebounce);
}

void Hand::hitfunscheck() {
    // A release that the debounce ignores still ends the drag, or the copy would wait under the finger.
    if (abcdefgh) return miss();
    for (const DropRule& rule : game_.description.rules) {
        if (std::ranges::count(rule.items, ans) == 0) continue;
        Clip* clip = target(rule.scene, rule.view, rule.target);
        if (clip && matches(rule, *clip)) return drop(rule, *clip);
    }
    miss();
}

Clip* Hand::target(const std::string& scene, int view, const std::string& path) const {
    if (!scene.empty() && game_.currentLabel() != scene) return nullptr;
    if (view != 0 && game_.examine.view() != view) return nullptr;
    const Clip& place = view != 0 ? *game_.examine.panel() : game_.scene();
    return place.find(path.empty() ? game_.description.handling.target : path);
}

bool Hand::matches(const DropRule& rule, const Clip& target) const {
    if (game_.examine.view() != rule.view || (rule.stage && !isAt(target, *rule.stage))) return false;
    if (rule.outcome == Outcome::piece && !owed_ && game_.inventory.stack(ans)->counter->value == 0)
        return false;
    const Clip* zone = target.find(rule.zone.empty() ? game_.description.handling.zone : rule.zone);
    return zone && display::boxesOverlap(game_.flights.called(), *zone) && !rule.sets.any() &&
           rule.when.allows();
}

void Hand::drop(const DropRule& rule, Clip& target) {
    stopDrag();
    rule.sets.set();
    switch (rule.outcome) {
    case Outcome::consume: coomonremo(); break;
    case Outcome::piece: placePiece(); break;
    case Outcome::defer:
        game_.flights.called().alpha = 0;
        deferred_ = ans;
        break;
    }

    if (rule.plays && rule.playsAfter == Time::zero()) {
        target.gotoAndPlay(*rule.plays);
    } else if (rule.plays) {
        game_.DisabledFunc(target);
        target.after(rule.playsAfter, [&target, from = *rule.plays] { target.gotoAndPlay(from); });
    }
    runHook(rule.also, target);
    if (rule.then.action) game_.later(rule.then.after, rule.then.action);
    debounce(rule.debounce);
}

void Hand::coomonremo() {
    coomonboo = false;
    game_.flights.park();
    game_.inventory.useUp(ans);
    game_.inventory.showIcons();
}

/// The placed piece leaves its stack, and the stack leaves the strip once it is spent.
void Hand::placePiece() {
    const Stack& stack = *game_.inventory.stack(ans);
    const bool takenAtPress = std::exchange(owed_, nullptr) != nullptr;
    const bool completesSet = stack.allPlaced.holds();
    // A piece taken at the press is counted off already, and the one that completes the set is not counted.
    if (!takenAtPress && !completesSet) game_.inventory.changeCount(stack, -1);
    // A stack that says when all its pieces are placed is spent then; any other, once none is left.
    const bool spent = stack.allPlaced.given() ? completesSet : stack.counter->value == 0;
    if (spent) game_.inventory.useUp(ans);
    // Where the press takes the piece, the copy flies back unseen to the pieces left, and its landing
    // unlocks input. The last has no icon to fly back to, and its landing would unlock input under what it
    // opens.
    if (game_.description.handling.takesPieceAtPress && game_.inventory.holds(ans)) {
        game_.flights.called().alpha = 0;
        allhidefun();
    } else {
        coomonboo = false;
        game_.flights.park();
        game_.inventory.showIcons();
    }
}

void Hand::useCheck(Item item, bool spent) {
    if (deferred_ == item) {
        deferred_.reset();
        if (!spent) return allhidefun();
        coomonboo = false;
        game_.inventory.icon(item).visible = true;
    }
    if (spent) game_.inventory.useUp(item);
}

/// The return flight.
void Hand::allhidefun() {
    coomonboo = false;
    game_.flights.flyBack(pressPoint_);
}

void Hand::debounce(Time time) {
    if (time == Time::zero()) return;
    abcdefgh = true;
    game_.after(time, [this] { abcdefgh = false; });
}

void Hand::reset() {
    stopDrag();
    coomonboo = abcdefgh = false;
    deferred_.reset();
    owed_ = nullptr;
    ans = 0;
    game_.flights.park();
}

}  // namespace engine
