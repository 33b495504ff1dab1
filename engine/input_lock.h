#pragma once

#include <vector>

#include "engine/basics.h"

namespace engine {

/// Takes taps away from a clip and everything in it while anyone holds the lock. Each owner holds it
/// at most once and lets go of its own hold only, so input comes back when the last owner has let go.
/// Owners are clips, and one that is removed has let go as well.
class InputLock {
public:
    explicit InputLock(Clip& locked) : locked_(locked) {}

    void hold(Clip& owner);
    void letGo(const Clip& owner);
    void letGoAll();
    /// Forgets the owners that have been removed. A watch does so on every frame while the lock is held.
    void refresh();
    bool held() const { return !owners_.empty(); }

private:
    Clip& locked_;
    std::vector<display::ClipRef> owners_;
    display::Timer watch_{};
};

}  // namespace engine
