// The locks, the turning dials, the guarding fish and the way out.
#include "display/hit_test.h"
#include "games/kelvorn2/quarn3.h"
#include "games/kelvorn2/sliding_stones.h"

namespace kelvorn2 {
namespace {

constexpr Time kLockPause = 300ms;  ///< From a lock's solving to its opening.
constexpr Time kBoardPause = 500ms;
constexpr Time kClockPause = 500ms;
constexpr Time kClockLeg = 800ms;
/// The clock's two dials, and the degrees by which each turns in each leg.
constexpr std::array<const char*, 2> kClockDials{"rot1", "rot2"};
constexpr std::array<std::pair<double, double>, 2> kClockTurns{{{360, -360}, {-180, 90}}};
/// The tank's shoal and the fish in it that guard it, f1 to f6.
constexpr const char* kShoal = "FishClip";
constexpr const char* kFish = "f";
constexpr int kGuardFish = 6;
constexpr int kAdsStopAt = 3;  ///< A frame of the escape.

}  // namespace

/// Tiles a1, a2, ... Solving them finishes the spot that has now `served`, as a rule that of their clue.
DialLock Quarn3::tiles(const std::vector<int>& answer, deed::Number clue, deed::Number solved,
                       spot::Number served) const {
    return engine::tiles(answer, {.clue = s.done(clue),
                                  .sets = {s.done(solved), s.finished(served)},
                                  .after = kLockPause,
                                  .plays = "a2"});
}

/// Tiles behind a door; what follows belongs to the open lock.
Content Quarn3::tileLock(const std::vector<int>& answer, deed::Number clue, deed::Number solved,
                         spot::Number served) const {
    Content lock;
    lock.skipIf(s.done(solved), "a3").door({.clip = "door", .leadsTo = "a1"});
    return lock.at("a1").dialLock(s.done(solved), tiles(answer, clue, solved, served), "a3");
}

Content Quarn3::numberLock() const {
    DialLock numbers = tiles({9, 10}, deed::ShrineSeen, deed::NumbersSolved, spot::NumberLock);
    numbers.opening.plays = "a6";
    Content lock = target(deed::SeahorseSet);
    lock.door({.clip = "door", .opens = s.done(deed::OuterDoorOpened), .leadsTo = "a4"});
    lock.at("a4").skipIf(s.done(deed::NumbersSolved), "a7").door({.clip = "door1", .leadsTo = "a5"});
    return lock.at("a5").dialLock(s.done(deed::NumbersSolved), numbers, "a7");
}

Content Quarn3::buttonLock() {
    const OrderLock lock{.buttons = numbered("num", 4),
                         .sequence = {2, 1, 4, 3},
                         .opening = {.clue = s.done(deed::ScrollSeen),
                                     .sets = s.done(deed::ButtonsSolved),
                                     .also = inventory.usingUp(Scroll),
                                     .after = kLockPause,
                                     .plays = "a2"},
                         .event = Event::Click,
                         .latches = true};
    return Content().skipIf(s.done(deed::ButtonsSolved), "a3").order(lock).animation("a2", "a3");
}

Content Quarn3::stoneBoard() {
    const Opening opening{.clue = s.done(deed::SlateSeen),
                          .sets = s.done(deed::StonesSolved),
                          .also = inventory.usingUp(Slate),
                          .after = kBoardPause,
                          .plays = "a2"};
    Content board;
    board.skipIf(s.done(deed::StonesSolved), "a2").door({.clip = "door", .leadsTo = "a1"});
    board.at("a1")
        .run([opening](Game& game, Clip& clip) { clip.attach<SlidingStones>(game, clip, opening); })
        .looksUp(SlidingStones::parts());
    return board.at("a2").releasesInput();
}

Content Quarn3::turningDials() {
    Content clock = Content().skipIf(s.done(deed::HourglassSet), "a2");
    return clock.at("a2")
        .skipIf(s.done(deed::ClockSeen), "a3")
        .run([this](Game&, Clip& clip) {
            DisabledFunc(clip);
            clip.after(kClockPause, [this, &clip] { RotateFun(clip, 0); });
        })
        .looksUp({{kClockDials[0]}, {kClockDials[1]}});
}

void Quarn3::RotateFun(Clip& clock, std::size_t leg) {
    if (leg == kClockTurns.size()) {
        s.done(deed::ClockSeen).set();
        EnabledFunc(clock);
        return clock.gotoAndStop("a3");
    }
    const auto turn = [](Clip& dial, double by, Action then) {
        dial.tween({.duration = kClockLeg, .rotation = dial.rotation + by, .then = std::move(then)});
    };
    turn(clock[kClockDials[0]], kClockTurns[leg].first, {});
    turn(clock[kClockDials[1]], kClockTurns[leg].second, [this, &clock, leg] { RotateFun(clock, leg + 1); });
}

/// The score runs on until the end page.
Content Quarn3::gate() { return Content().escapeScoring("a2", kAdsStopAt, "a3"); }

std::vector<LookedUp> Quarn3::fishOnGuard() {
    std::vector<LookedUp> fish;
    for (const std::string& each : numbered(kFish, kGuardFish))
        fish.push_back({std::string(kShoal) + "." + each});
    return fish;
}

/// While the fish are on guard, a touch of one ends the scissors' drag.
void Quarn3::watchFish() {
    const Clip* tank = scene().find(contentOf(spot::Tank));
    if (tank && tank->currentLabel() == "a3") fishWatch_ = everyFrame([this] { FishEnterFun(); });
}

void Quarn3::FishEnterFun() {
    const Clip* shoal = scene().find(contentOf(spot::Tank) + "." + kShoal);
    const auto touched = [&](const std::string& fish) {
        return display::boxesOverlap(flights.called(), (*shoal)[fish]);
    };
    if (!shoal || std::ranges::none_of(numbered(kFish, kGuardFish), touched)) return;
    hand.miss();
}

}  // namespace kelvorn2
