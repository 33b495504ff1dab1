#include "games/pashkel/moon_track.h"

#include "display/hit_test.h"
#include "engine/game.h"
#include "engine/patterns.h"

namespace pashkel {
namespace {

struct Branch {
    int first,
        second;    ///< Its receptacles, in the order in which they fill. Each takes the moon of its number.
    double slope;  ///< Degrees; 0 if it goes straight down.
};
const std::map<int, Branch> kBranches{{1, {6, 2, 45}}, {2, {4, 3, 0}}, {3, {1, 5, -45}}};

constexpr double kEmptyAlpha = 0.4;  ///< An empty receptacle shows its moon faintly.
constexpr Time kSlideTime = 700ms;
constexpr Time kTiltTime = 300ms;
/// How long a press lights a gate that no moon is on its way to.
constexpr Time kReadyTime = 400ms;

}  // namespace

struct MoonTrack::Stretch {
    Leg leg;
    Point step;          ///< Each frame.
    const char* marker;  ///< Where it ends.
    const char* winder;  ///< That carries the moon along it, if one does.
    Leg next;
};

MoonTrack::MoonTrack(Game& game, Clip& puzzle, Opening solved)
    : game_(game), puzzle_(puzzle), solved_(std::move(solved)), fnum(puzzle["fnum"]), home_(fnum.position) {
    for (int moon = 1; moon <= MoonWheel::kMoons; ++moon) part("clp", moon).alpha = kEmptyAlpha;
    for (const auto& [branch, _] : kBranches) {
        branchHomes_[branch] = part("fnum", branch).position;
        markNext(branch);
    }
    bindMachinery();
    armButtons();
}

void MoonTrack::bindMachinery() {
    Content().passing("launched").run([this] { tweenEnd(); }).bind(game_, puzzle_["mc"]);
    for (const char* winder : {"w1", "w2"}) {
        Content()
            .passing("back")
            .run([](Game&, Clip& clip) { clip.gotoAndStop(1); })
            .bind(game_, puzzle_[winder]);
    }
    for (const auto& [branch, _] : kBranches) {
        Content().at("a3").run([this, number = branch] { shiftFun(number); }).bind(game_, part("a", branch));
    }
}

/// The timed buttons act at the press: by the release the moment might have passed.
void MoonTrack::armButtons() {
    puzzle_["srtBtn"].arm(Event::Click, [this] {
        puzzle_["srtBtn"].disarm();
        wheel_.init();
    });
    puzzle_["hitBtn"].arm(Event::Down, [this] { hitBtn_Fun(); });
    for (const auto& [branch, _] : kBranches) {
        part("but", branch).arm(Event::Down, [this, number = branch] { click_fun(number); });
    }
}

void MoonTrack::hitBtn_Fun() {
    if (frameNum != 0) return;
    frameNum = wheel_.launch().value_or(0);
    if (frameNum == 0) return;
    fnum.gotoAndStop(frameNum);
    fnum.position = home_;
    fnum.visible = true;
    puzzle_["mc"].gotoAndPlay(2);
}

void MoonTrack::tweenEnd() {
    wheel_.closeGap(frameNum);
    leg_ = Leg::Down;
    running_ = puzzle_.everyFrame([this] { entFun(); });
}

/// A leg that comes later in this list than the one that has just ended makes its first step at once.
void MoonTrack::entFun() {
    static constexpr std::array<Stretch, 5> kTrack{{
        {Leg::Up, {0, -12.5}, "uMc.dd", "w2", Leg::Fourth},
        {Leg::Down, {0, 12.5}, "dMc.dd", nullptr, Leg::Right},
        {Leg::Right, {6.5, 0}, "rMc.dd", "w1", Leg::Up},
        {Leg::Fourth, {12, 0}, "lMc.dd", nullptr, Leg::Final},
        {Leg::Final, {0, 12.5}, "fMc.dd", nullptr, Leg::None},
    }};
    for (const Stretch& stretch : kTrack) {
        if (leg_ != stretch.leg) continue;
        if (display::boxesOverlap(fnum["dd"], puzzle_[stretch.marker])) {
            endLeg(stretch);
        } else {
            fnum.position = fnum.position + stretch.step;
            if (stretch.winder) puzzle_[stretch.winder].nextFrame();
        }
    }
    const auto waiting =
        std::ranges::find_if(ready_, [this](const auto& gate) { return atGate(gate.first); });
    if (waiting != ready_.end()) turnOff(waiting->first);
}

void MoonTrack::endLeg(const Stretch& stretch) {
    leg_ = stretch.next;
    if (stretch.winder) puzzle_[stretch.winder].gotoAndPlay("end");
    if (stretch.leg == Leg::Down) wheel_.init();
    if (stretch.leg == Leg::Final) endRun();
}

void MoonTrack::endRun() {
    for (const auto& [branch, _] : kBranches) unready(branch);
    // A run that a branch ended stopped on the gates' leg, and the next moon starts at the beginning.
    leg_ = Leg::None;
    puzzle_.cancel(running_);
    fnum.visible = false;
    filled_.contains(frameNum) ? wheel_.endRefilling() : wheel_.takeBack(frameNum);
    frameNum = 0;
}

void MoonTrack::click_fun(int branch) {
    ready(branch);
    if (atGate(branch)) turnOff(branch);
}

void MoonTrack::ready(int branch) {
    unready(branch);
    part("lit", branch).visible = true;
    if (onItsWay(branch)) {
        ready_[branch] = display::Timer::None;  // Lit until the moon comes to it, or the run ends.
        return;
    }
    ready_[branch] = puzzle_.after(kReadyTime, [this, branch] {
        ready_.erase(branch);
        part("lit", branch).visible = false;
    });
}

/// A moon runs and has not yet passed the gate.
bool MoonTrack::onItsWay(int branch) const {
    if (frameNum == 0 || leg_ > Leg::Fourth) return false;
    return leg_ < Leg::Fourth ||
           display::bounds(fnum["dd"]).x <= display::bounds(part("hit", branch)).right();
}

void MoonTrack::unready(int branch) {
    const auto lit = ready_.find(branch);
    if (lit == ready_.end()) return;
    puzzle_.cancel(lit->second);
    ready_.erase(lit);
    part("lit", branch).visible = false;
}

/// The moon's middle is over the gate's bar.
bool MoonTrack::atGate(int branch) const {
    return frameNum != 0 && leg_ == Leg::Fourth && display::boxesOverlap(fnum["dd"], part("hit", branch));
}

void MoonTrack::turnOff(int branch) {
    unready(branch);
    puzzle_.cancel(running_);
    fnum.visible = false;
    fnum.position = home_;

    Clip& token = part("fnum", branch);
    token.gotoAndStop(frameNum);
    token.position = branchHomes_[branch];
    token.visible = true;
    game_.DisabledFunc(puzzle_);
    part("a", branch).gotoAndPlay("a2");
}

void MoonTrack::shiftFun(int branch) { slide(branch, part("c", branch), &MoonTrack::tweenrotateFun); }

void MoonTrack::tweenrotateFun(int branch) {
    const double slope = kBranches.at(branch).slope;
    if (slope != 0) return tilt(branch, slope, kTiltTime, &MoonTrack::tweenslopeFun);
    part("a", branch).gotoAndPlay("a4");
    HitCheckFun(branch);
}

void MoonTrack::tweenslopeFun(int branch) {
    part("a", branch).gotoAndPlay("a4");
    slide(branch, part("d", branch), &MoonTrack::tweenMoveFun);
}

void MoonTrack::tweenMoveFun(int branch) { tilt(branch, 0, kSlideTime, &MoonTrack::HitCheckFun); }

/// Right or wrong, the moon goes down to the branch's next receptacle.
void MoonTrack::HitCheckFun(int branch) {
    const int target = nextPlace(branch);
    if (target == frameNum) filled_.insert(target);
    if (filled_.contains(kBranches.at(branch).second)) part("but", branch).disarm();
    slide(branch, part("clp", target), &MoonTrack::FinalFun);
}

int MoonTrack::nextPlace(int branch) const {
    const Branch& way = kBranches.at(branch);
    return filled_.contains(way.first) ? way.second : way.first;
}

void MoonTrack::markNext(int branch) {
    const int place = nextPlace(branch);
    showPick(part("next", branch), filled_.contains(place) ? nullptr : &part("clp", place));
}

void MoonTrack::FinalFun(int branch) {
    part("fnum", branch).visible = false;
    // A moon that is not its receptacle's own is thrown out, with a mark there.
    if (filled_.contains(frameNum)) {
        part("clp", frameNum).alpha = 1;
    } else {
        showRefusal(puzzle_["refused"], part("clp", nextPlace(branch)).position, refusal_);
    }
    markNext(branch);
    endRun();
    // The branch may have cut a leg short, with its winder half way or the wheel not yet started again.
    for (const char* winder : {"w1", "w2"}) puzzle_[winder].gotoAndStop(1);
    wheel_.init();
    game_.EnabledFunc(puzzle_);
    successFun();
}

void MoonTrack::successFun() {
    if (filled_.size() < MoonWheel::kMoons) return;
    wheel_.stop();
    puzzle_["hitBtn"].disarm();
    puzzle_["srtBtn"].disarm();
    solved_.start(game_, puzzle_);
}

void MoonTrack::slide(int branch, const Clip& to, Sequel then) {
    part("fnum", branch)
        .tween({.duration = kSlideTime,
                .to = to.position,
                .ease = Ease::SineIn,
                .then = std::bind_front(then, this, branch)});
}

void MoonTrack::tilt(int branch, double degrees, Time duration, Sequel then) {
    part("fnum", branch)
        .tween({.duration = duration,
                .rotation = degrees,
                .ease = Ease::SineIn,
                .then = std::bind_front(then, this, branch)});
}

}  // namespace pashkel
