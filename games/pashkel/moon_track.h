#pragma once

#include <array>

#include "engine/locks.h"
#include "games/pashkel/moon_wheel.h"

namespace pashkel {

/// The moon-track puzzle. One moon at a time is launched from the wheel along a track of five legs, and
/// has to be turned off into the branch whose next receptacle is its own. Nothing of it is saved: it lives
/// as long as its clip.
class MoonTrack {
public:
    MoonTrack(Game& game, Clip& puzzle, Opening solved);

    /// What it looks up in the puzzle's clip, and the frames that it sends those parts to.
    static const std::vector<LookedUp>& parts();

private:
    enum class Leg { None, Down, Right, Up, Fourth, Final };
    struct Stretch;
    using Sequel = void (MoonTrack::*)(int branch);

    /// The legs in the order in which they are tried each frame.
    static const std::array<Stretch, 5>& track();

    /// The parts of a branch, and the receptacles, end in its number.
    static std::string partName(const std::string& name, int number) { return name + std::to_string(number); }
    Clip& part(const std::string& name, int number) const { return puzzle_[partName(name, number)]; }
    void bindMachinery();
    void armButtons();

    // Along the track.
    void hitBtn_Fun();
    void tweenEnd();
    void entFun();
    void endLeg(const Stretch& stretch);
    /// The run is over, at the end of the track or of a branch.
    void endRun();

    // Down a branch.
    void click_fun(int branch);
    /// Lights the branch's gate: until the running moon comes to it, if it is on its way, and there it
    /// turns off; otherwise for a moment, in which a moon that comes to it turns off there as well.
    void ready(int branch);
    bool onItsWay(int branch) const;
    void unready(int branch);
    bool atGate(int branch) const;
    void turnOff(int branch);
    void shiftFun(int branch);
    void tweenrotateFun(int branch);
    void tweenslopeFun(int branch);
    void tweenMoveFun(int branch);
    void HitCheckFun(int branch);
    /// The receptacle that the branch's next moon goes down to: the lower one until it is filled.
    int nextPlace(int branch) const;
    /// Rings the branch's next receptacle, while it has one to fill.
    void markNext(int branch);
    void FinalFun(int branch);
    void successFun();
    void slide(int branch, const Clip& to, Sequel then);
    void tilt(int branch, double degrees, Time duration, Sequel then);

    Game& game_;
    Clip& puzzle_;
    Opening solved_;
    MoonWheel wheel_{puzzle_};
    Clip& fnum;  ///< The token: the picture of the moon that is on the track.
    Point home_;
    std::map<int, Point> branchHomes_;

    int frameNum = 0;  ///< The moon in flight; 0 if there is none.
    Leg leg_ = Leg::None;
    display::Timer running_{};
    std::set<int> filled_;
    std::map<int, display::Timer> ready_;  ///< The lit gates.
    display::Timer refusal_{};
};

}  // namespace pashkel
