#pragma once

#include <set>

#include "engine/content.h"

namespace pashkel {

using namespace engine;

/// The turning wheel of the moon track, and which moon sits in which of its slots. Moons and slots are
/// numbered from 1.
///
/// Until a moon has been placed, the gap that a launch leaves is closed by the moon in the refill slot, and
/// a moon that comes back takes that slot. Afterwards gaps stay, and it takes the first free one.
class MoonWheel {
public:
    static constexpr int kMoons = 6;

    explicit MoonWheel(Clip& puzzle) : puzzle_(puzzle) {}

    /// What it looks up in the puzzle's clip.
    static std::vector<LookedUp> parts();

    /// Starts it, unless it is turning.
    void init();
    void stop() { puzzle_.cancel(turning_); }

    /// Takes off the moon that is in the launch zone, if one is, and stops.
    std::optional<int> launch();
    /// Sets the launched moon upright and, while gaps are being closed, closes its gap.
    void closeGap(int launched);
    void takeBack(int launched);
    /// A moon has found its receptacle, and will not come back.
    void endRefilling() { refilling_ = false; }

private:
    Clip& moon(int number) const { return puzzle_[moonPath(number)]; }
    Clip& slot(int number) const { return puzzle_[slotPath(number)]; }
    static std::string moonPath(int number);
    static std::string slotPath(int number);
    /// The first of the moons on the wheel that touches the zone.
    std::optional<int> moonIn(const Clip& zone) const;
    void rotate();

    Clip& puzzle_;
    display::Timer turning_{};
    bool refilling_ = true;
    std::set<int> freeSlots_;
};

}  // namespace pashkel
