#pragma once

#include "engine/game.h"

// How the wreck's rooms are put together, and the kinds of close-up that recur in them.
namespace kelvorn3 {

using namespace engine;

struct Room {
    const char* label;
    const char* container;  ///< It holds the room clip `dor` and the button that closes a spot.

    /// The paths, from the scene, of a spot and of its close-up's content.
    std::string spot(int number) const;
    std::string content(int number) const { return spot(number) + ".cc"; }
    /// The path, from the scene, of the button that closes a spot.
    std::string closer() const { return std::string(container) + ".Down_btn"; }
};

constexpr Room kBow{"main", "dor1"};
constexpr Room kDeck{"f1", "dor2"};
constexpr Room kCabin{"f2", "dor3"};
constexpr Room kHold{"f3", "dor4"};

/// The frames of a spot.
enum Looks { FirstLook = 1, Opened = 2, LaterLook = 3 };

struct ZoomSpot {
    Condition finished;
    Content content;
    /// When the room shows the spot's frames 3 and 4.
    std::vector<Condition> laterLooks;
};

/// A room's scene, short of its arrows. `lying` is what lies about in it; its spots are m1, m2, ...
Scene sceneOf(const Room& room, const std::vector<Reward>& lying, const std::vector<ZoomSpot>& spots);

/// Waits on frame 1 for an item, whose rule sets `done` and plays it. Further steps belong to `rest`.
Content target(const Flag& done, const Frame& rest = "s1");
/// A cover that a tap lifts, and that is shut again on every visit.
Door cover(Frame behind);
/// Four dials under a cover. Further steps belong to the open lock.
Content coveredLock(std::vector<int> answer, Condition clues, Flag& solved, Action also = {});
/// The same for a lock that waits for several clues: its cover and dials show a mark for each.
Content coveredLock(std::vector<int> answer, const std::vector<Condition>& clues, Flag& solved,
                    Action also = {});

}  // namespace kelvorn3
