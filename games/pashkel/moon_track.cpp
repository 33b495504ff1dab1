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

// The puzzle's parts, with the frames that it sends them to.
constexpr const char* kToken = "fnum";  ///< Its frame is the moon's number. Each branch has one of its own.
constexpr const char* kTokenMiddle = "dd";
constexpr const char* kJaws = "mc";  ///< They let the moon go, from kOpenJaws; at kLaunched it is gone.
constexpr int kOpenJaws = 2;
constexpr const char* kLaunched = "launched";
constexpr const char* kRam = "w1";   ///< Carries the moon along the right leg.
constexpr const char* kLift = "w2";  ///< And up the up leg.
constexpr std::array kWinders{kRam, kLift};
constexpr int kWinderHome = 1;
constexpr const char* kWindBack = "end";
constexpr const char* kWoundBack = "back";
constexpr const char* kStartButton = "srtBtn";
constexpr const char* kDropButton = "hitBtn";
constexpr const char* kRefusal = "refused";
constexpr const char* kReceptacle = "clp";
// Those of a branch, by its number.
/// Its bar swings open from kGateOpens, lets the moon in at kGateOpen and swings back from kGateCloses.
constexpr const char* kGate = "a";
constexpr const char* kGateOpens = "a2";
constexpr const char* kGateOpen = "a3";
constexpr const char* kGateCloses = "a4";
constexpr const char* kGateBar = "hit";
constexpr const char* kGateButton = "but";
constexpr const char* kGateLight = "lit";
constexpr const char* kNextMark = "next";
constexpr const char* kBend = "c";  ///< Where the moon tilts, if the branch slopes.
constexpr const char* kFoot = "d";  ///< The foot of a sloping branch.

}  // namespace

struct MoonTrack::Stretch {
    Leg leg;
    Point step;          ///< Each frame.
    const char* marker;  ///< Where it ends.
    const char* winder;  ///< That carries the moon along it, if one does.
    Leg next;
};

const std::array<MoonTrack::Stretch, 5>& MoonTrack::track() {
    static constexpr std::array<Stretch, 5> kTrack{{
        {Leg::Up, {0, -12.5}, "uMc.dd", kLift, Leg::Fourth},
        {Leg::Down, {0, 12.5}, "dMc.dd", nullptr, Leg::Right},
        {Leg::Right, {6.5, 0}, "rMc.dd", kRam, Leg::Up},
        {Leg::Fourth, {12, 0}, "lMc.dd", nullptr, Leg::Final},
        {Leg::Final, {0, 12.5}, "fMc.dd", nullptr, Leg::None},
    }};
    return kTrack;
}

const std::vector<LookedUp>& MoonTrack::parts() {
    static const std::vector<LookedUp> parts = [] {
        std::vector<Frame> moons;
        for (int moon = 1; moon <= MoonWheel::kMoons; ++moon) moons.emplace_back(moon);
        std::vector<LookedUp> all = MoonWheel::parts();
        all.push_back({.path = kToken, .frames = moons});
        all.push_back({.path = std::string(kToken) + "." + kTokenMiddle});
        all.push_back({.path = kJaws, .frames = {kOpenJaws, kLaunched}});
        for (const char* winder : kWinders)
            all.push_back({.path = winder, .frames = {kWinderHome, kWindBack, kWoundBack}});
        for (const Stretch& stretch : track()) all.push_back({.path = stretch.marker});
        for (const char* part : {kStartButton, kDropButton, kRefusal}) all.push_back({.path = part});
        for (std::string& receptacle : numbered(kReceptacle, MoonWheel::kMoons))
            all.push_back({.path = std::move(receptacle)});
        for (const auto& [branch, way] : kBranches) {
            all.push_back({.path = partName(kToken, branch), .frames = moons});
            all.push_back({.path = partName(kGate, branch), .frames = {kGateOpens, kGateOpen, kGateCloses}});
            for (const char* part : {kGateBar, kGateButton, kGateLight, kNextMark, kBend})
                all.push_back({.path = partName(part, branch)});
            if (way.slope != 0) all.push_back({.path = partName(kFoot, branch)});
        }
        return all;
    }();
    return parts;
}

MoonTrack::MoonTrack(Game& game, Clip& puzzle, Opening solved)
    : game_(game), puzzle_(puzzle), solved_(std::move(solved)), fnum(puzzle[kToken]), home_(fnum.position) {
    for (int moon = 1; moon <= MoonWheel::kMoons; ++moon) part(kReceptacle, moon).alpha = kEmptyAlpha;
    for (const auto& [branch, _] : kBranches) {
        branchHomes_[branch] = part(kToken, branch).position;
        markNext(branch);
    }
    bindMachinery();
    armButtons();
}

void MoonTrack::bindMachinery() {
    Content().passing(kLaunched).run([this] { tweenEnd(); }).bind(game_, puzzle_[kJaws]);
    for (const char* winder : kWinders) {
        Content()
            .passing(kWoundBack)
            .run([](Game&, Clip& clip) { clip.gotoAndStop(kWinderHome); })
            .bind(game_, puzzle_[winder]);
    }
    for (const auto& [branch, _] : kBranches) {
        Content()
            .at(kGateOpen)
            .run([this, number = branch] { shiftFun(number); })
            .bind(game_, part(kGate, branch));
    }
}

/// The timed buttons act at the press: by the release the moment might have passed.
void MoonTrack::armButtons() {
    puzzle_[kStartButton].arm(Event::Click, [this] {
        puzzle_[kStartButton].disarm();
        wheel_.init();
    });
    puzzle_[kDropButton].arm(Event::Down, [this] { hitBtn_Fun(); });
    for (const auto& [branch, _] : kBranches) {
        part(kGateButton, branch).arm(Event::Down, [this, number = branch] { click_fun(number); });
    }
}

void MoonTrack::hitBtn_Fun() {
    if (frameNum != 0) return;
    frameNum = wheel_.launch().value_or(0);
    if (frameNum == 0) return;
    fnum.gotoAndStop(frameNum);
    fnum.position = home_;
    fnum.visible = true;
    puzzle_[kJaws].gotoAndPlay(kOpenJaws);
}

void MoonTrack::tweenEnd() {
    wheel_.closeGap(frameNum);
    leg_ = Leg::Down;
    running_ = puzzle_.everyFrame([this] { entFun(); });
}

/// A leg that comes later in the track than the one that has just ended makes its first step at once.
void MoonTrack::entFun() {
    for (const Stretch& stretch : track()) {
        if (leg_ != stretch.leg) continue;
        if (display::boxesOverlap(fnum[kTokenMiddle], puzzle_[stretch.marker])) {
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
    if (stretch.winder) puzzle_[stretch.winder].gotoAndPlay(kWindBack);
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
    part(kGateLight, branch).visible = true;
    if (onItsWay(branch)) {
        ready_[branch] = display::Timer::None;  // Lit until the moon comes to it, or the run ends.
        return;
    }
    ready_[branch] = puzzle_.after(kReadyTime, [this, branch] {
        ready_.erase(branch);
        part(kGateLight, branch).visible = false;
    });
}

/// A moon runs and has not yet passed the gate.
bool MoonTrack::onItsWay(int branch) const {
    if (frameNum == 0 || leg_ > Leg::Fourth) return false;
    return leg_ < Leg::Fourth ||
           display::bounds(fnum[kTokenMiddle]).x <= display::bounds(part(kGateBar, branch)).right();
}

void MoonTrack::unready(int branch) {
    const auto lit = ready_.find(branch);
    if (lit == ready_.end()) return;
    puzzle_.cancel(lit->second);
    ready_.erase(lit);
    part(kGateLight, branch).visible = false;
}

/// The moon's middle is over the gate's bar.
bool MoonTrack::atGate(int branch) const {
    return frameNum != 0 && leg_ == Leg::Fourth &&
           display::boxesOverlap(fnum[kTokenMiddle], part(kGateBar, branch));
}

void MoonTrack::turnOff(int branch) {
    unready(branch);
    puzzle_.cancel(running_);
    fnum.visible = false;
    fnum.position = home_;

    Clip& token = part(kToken, branch);
    token.gotoAndStop(frameNum);
    token.position = branchHomes_[branch];
    token.visible = true;
    game_.DisabledFunc(puzzle_);
    part(kGate, branch).gotoAndPlay(kGateOpens);
}

void MoonTrack::shiftFun(int branch) { slide(branch, part(kBend, branch), &MoonTrack::tweenrotateFun); }

void MoonTrack::tweenrotateFun(int branch) {
    const double slope = kBranches.at(branch).slope;
    if (slope != 0) return tilt(branch, slope, kTiltTime, &MoonTrack::tweenslopeFun);
    part(kGate, branch).gotoAndPlay(kGateCloses);
    HitCheckFun(branch);
}

void MoonTrack::tweenslopeFun(int branch) {
    part(kGate, branch).gotoAndPlay(kGateCloses);
    slide(branch, part(kFoot, branch), &MoonTrack::tweenMoveFun);
}

void MoonTrack::tweenMoveFun(int branch) { tilt(branch, 0, kSlideTime, &MoonTrack::HitCheckFun); }

/// Right or wrong, the moon goes down to the branch's next receptacle.
void MoonTrack::HitCheckFun(int branch) {
    const int target = nextPlace(branch);
    if (target == frameNum) filled_.insert(target);
    if (filled_.contains(kBranches.at(branch).second)) part(kGateButton, branch).disarm();
    slide(branch, part(kReceptacle, target), &MoonTrack::FinalFun);
}

int MoonTrack::nextPlace(int branch) const {
    const Branch& way = kBranches.at(branch);
    return filled_.contains(way.first) ? way.second : way.first;
}

void MoonTrack::markNext(int branch) {
    const int place = nextPlace(branch);
    showPick(part(kNextMark, branch), filled_.contains(place) ? nullptr : &part(kReceptacle, place));
}

void MoonTrack::FinalFun(int branch) {
    part(kToken, branch).visible = false;
    // A moon that is not its receptacle's own is thrown out, with a mark there.
    if (filled_.contains(frameNum)) {
        part(kReceptacle, frameNum).alpha = 1;
    } else {
        showRefusal(puzzle_[kRefusal], part(kReceptacle, nextPlace(branch)).position, refusal_);
    }
    markNext(branch);
    endRun();
    // The branch may have cut a leg short, with its winder half way or the wheel not yet started again.
    for (const char* winder : kWinders) puzzle_[winder].gotoAndStop(kWinderHome);
    wheel_.init();
    game_.EnabledFunc(puzzle_);
    successFun();
}

void MoonTrack::successFun() {
    if (filled_.size() < MoonWheel::kMoons) return;
    wheel_.stop();
    puzzle_[kDropButton].disarm();
    puzzle_[kStartButton].disarm();
    solved_.start(game_, puzzle_);
}

void MoonTrack::slide(int branch, const Clip& to, Sequel then) {
    part(kToken, branch)
        .tween({.duration = kSlideTime,
                .to = to.position,
                .ease = Ease::SineIn,
                .then = std::bind_front(then, this, branch)});
}

void MoonTrack::tilt(int branch, double degrees, Time duration, Sequel then) {
    part(kToken, branch)
        .tween({.duration = duration,
                .rotation = degrees,
                .ease = Ease::SineIn,
                .then = std::bind_front(then, this, branch)});
}

}  // namespace pashkel
