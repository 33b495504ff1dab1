#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace display {

/// In this unit a millisecond, a 24th and a 96th of a second are all whole, so nothing drifts.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 12000>>;

inline constexpr int kFrameRate = 24;
inline constexpr Time kFrameTime = Time{std::chrono::seconds{1}} / kFrameRate;

inline double fractionOf(Time part, Time whole) {
    return static_cast<double>(part.count()) / static_cast<double>(whole.count());
}

enum class Ease { Linear, In, Out, Smooth, SineIn, Hold };

/// How far a movement has come when the fraction `t` of its time has passed.
inline double eased(Ease ease, double t) {
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::SineIn: return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace display
