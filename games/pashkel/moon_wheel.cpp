#include "games/pashkel/moon_wheel.h"

#include "display/hit_test.h"

namespace pashkel {
namespace {

constexpr int kRefillSlot = 3;
constexpr double rotateSpeed = 5;  ///< Degrees a frame, of the wheel and of a moon in the spin zone.
constexpr Time kRefillTime = 800ms;

}  // namespace

void MoonWheel::init() {
    if (turning_ == display::Timer::None) turning_ = puzzle_.everyFrame([this] { rotate(); });
}

void MoonWheel::rotate() {
    puzzle_["mclip"].rotation += rotateSpeed;
    for (int number = 1; number <= kMoons; ++number) {
        if (display::shapesOverlap(moon(number), puzzle_["cc.hit"])) moon(number).rotation += rotateSpeed;
    }
}

std::optional<int> MoonWheel::moonIn(const Clip& zone) const {
    for (int number = 1; number <= kMoons; ++number) {
        if (moon(number).visible && display::boxesOverlap(moon(number), zone)) return number;
    }
    return std::nullopt;
}

std::optional<int> MoonWheel::launch() {
    const std::optional<int> launched = moonIn(puzzle_["hitMc.dd"]);
    if (!launched) return std::nullopt;
    stop();
    for (int number = 1; number <= kMoons && !refilling_; ++number) {
        if (display::boxesOverlap(slot(number), moon(*launched))) freeSlots_.insert(number);
    }
    moon(*launched).visible = false;
    return launched;
}

void MoonWheel::closeGap(int launched) {
    moon(launched).rotation = 0;
    const std::optional<int> refill = refilling_ ? moonIn(slot(kRefillSlot)) : std::nullopt;
    if (!refill) return;
    moon(*refill).rotation = 0;
    moon(*refill).tween({.duration = kRefillTime, .to = moon(launched).position});
}

void MoonWheel::takeBack(int launched) {
    const int place = freeSlots_.empty() ? kRefillSlot : *freeSlots_.begin();
    freeSlots_.erase(place);
    moon(launched).position = slot(place).position;
    moon(launched).visible = true;
}

}  // namespace pashkel
