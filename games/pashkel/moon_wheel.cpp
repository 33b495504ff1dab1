/*
 * Turns the wheel frame by frame and keeps count of the slots left empty. A launch only hides the
 * moon, so its position survives as the target that closeGap() moves the refill moon to, until
 * takeBack() puts the launched moon in a slot and shows it again. Both take the number that
 * launch() returned.
 */
#include "games/pashkel/moon_wheel.h"

#include "display/hit_test.h"

namespace pashkel {
namespace {

constexpr int kRefillSlot = 3;
constexpr double rotateSpeed = 5;  ///< Degrees a frame, of the wheel and of a moon in the spin zone.
constexpr Time kRefillTime = 800ms;

// Its parts. The wheel holds the moons and their slots.
constexpr const char* kWheel = "mclip";
constexpr const char* kMoon = "moon";
constexpr const char* kSlot = "hit";
constexpr const char* kSpinZone = "cc.hit";  ///< A moon in it turns with the wheel.
constexpr const char* kLaunchZone = "hitMc.dd";

}  // namespace

std::vector<LookedUp> MoonWheel::parts() {
    std::vector<LookedUp> parts{{.path = kWheel}, {.path = kSpinZone}, {.path = kLaunchZone}};
    for (int number = 1; number <= kMoons; ++number) {
        parts.push_back({.path = moonPath(number)});
        parts.push_back({.path = slotPath(number)});
    }
    return parts;
}

// Number 3 gives "mclip.moon3".
std::string MoonWheel::moonPath(int number) {
    return std::string(kWheel) + "." + kMoon + std::to_string(number);
}

std::string MoonWheel::slotPath(int number) {
    return std::string(kWheel) + "." + kSlot + std::to_string(number);
}

void MoonWheel::init() {
    // A second timer would turn the wheel 10 degrees a frame instead of 5.
    if (turning_ == display::Timer::None) turning_ = puzzle_.everyFrame([this] { rotate(); });
}

void MoonWheel::rotate() {
    puzzle_[kWheel].rotation += rotateSpeed;
    for (int number = 1; number <= kMoons; ++number) {
        if (display::shapesOverlap(moon(number), puzzle_[kSpinZone])) moon(number).rotation += rotateSpeed;
    }
}

std::optional<int> MoonWheel::moonIn(const Clip& zone) const {
    for (int number = 1; number <= kMoons; ++number) {
        // Hidden moons are passed over, so a launched one is not found again. If several touch the
        // zone, the lowest number wins.
        if (moon(number).visible && display::boxesOverlap(moon(number), zone)) return number;
    }
    return std::nullopt;
}

std::optional<int> MoonWheel::launch() {
    const std::optional<int> launched = moonIn(puzzle_[kLaunchZone]);
    if (!launched) return std::nullopt;
    stop();
    // While refilling lasts no gap is recorded, so takeBack() finds the set empty and uses slot 3.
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
    // The set is ordered: with slots 2 and 5 free, the moon goes to 2.
    const int place = freeSlots_.empty() ? kRefillSlot : *freeSlots_.begin();
    freeSlots_.erase(place);
    moon(launched).position = slot(place).position;
    moon(launched).visible = true;
}

}  // namespace pashkel
