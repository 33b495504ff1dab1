#pragma once

#include <variant>

#include "engine/content.h"

namespace engine {

enum class Outcome {
    /// The item is used up at once.
    consume,
    /// The item stays held but out of sight, and no other can be pressed, until the game decides:
    /// see Hand::useCheck.
    defer,
    /// One piece of a counted stack is placed; the icon goes with the last one.
    piece,
};

struct FollowUp {
    Time after{};
    Action action;
};

/// One line of a game's drop table. The first rule whose tests all pass takes the item.
struct DropRule {
    // The tests.
    std::vector<Item> items;
    std::string scene;   ///< Empty: any.
    int view = 0;        ///< The examine panel's frame. 0: the panel must be closed.
    std::string target;  ///< Its path from the scene, or from the panel. Empty: the game's usual one.
    std::string zone;    ///< The target's child that the item must overlap. Empty: the game's usual one.
    /// The target's current label or, given as a number, its frame.
    std::optional<Frame> stage = "a1";
    Condition when;

    // What happens, in this order.
    Outcome outcome = Outcome::consume;
    /// Set at the drop, so that no save can lose the item. The rule is over once one of them is set.
    Flags sets;
    std::optional<Frame> plays = "a2";
    Time playsAfter{};  ///< Input is locked meanwhile.
    std::function<void(Clip& target)> also;
    /// Belongs to the game, not to the scene: it also runs if the player has left by then.
    FollowUp then;
    Time debounce{};  ///< For how long afterwards releases are ignored.
};

/// A target that opens when all its slots are filled. It stands for one drop rule a slot and the set
/// check. Slots that take the same item fill in order.
struct SlotTarget {
    std::string scene;
    int view = 0;
    std::string target;
    std::optional<Frame> stage = "a1";
    std::vector<Slot> slots;
    Flags full;
    std::optional<Frame> plays = "a2";  ///< Empty: the target has no opening of its own.
    Time checkAfter{};                  ///< From the drop that fills the last slot to the set check.
    bool fullAtOnce = false;            ///< `full` is set at the last drop; only the animation waits.
    bool waitLocks = false;             ///< The target locks input from the last drop to its animation.
    Action also;                        ///< Runs when `full` is set.
    Time debounce{};
    /// For a target whose slots each have a stage (Content::slotsInTurn). `after` the drop the slot plays
    /// its fill from "a2" to `filled`, holding input, and then moves the target on to the next slot's stage
    /// or, after the last, plays it from `plays`, holding input from that last drop. There is no set check.
    struct InTurn {
        Time after{};
        Frame filled;
    };
    std::optional<InTurn> inTurn;
};

/// One row of a game's drop table: a rule, or a slot target with its rules.
using DropRow = std::variant<DropRule, SlotTarget>;

}  // namespace engine
