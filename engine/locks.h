#pragma once

#include "engine/basics.h"

namespace engine {

/// What any lock does once it is worked right.
struct Opening {
    /// The right answer is refused until this holds, so that nobody skips the clue.
    Condition clue;
    Flags sets;
    /// Runs with the flags set, in the same turn: uses up a clue item, say.
    Action also;
    Time after{};
    Frame plays = "a4";

    /// Locks input for the lock's clip, sets the flags and plays the clip. Its animation, which the clip
    /// also holds the lock for, lets go again.
    void start(Game& game, Clip& lock) const;
};

/// Dials that a tap steps forward. They start at frame 1 whenever the lock is shown.
struct DialLock {
    std::vector<std::string> dials;
    /// Any one of these opens it: a frame for each dial.
    std::vector<std::vector<int>> answers;
    Opening opening;
    Event event = Event::Click;
    /// Buttons that step each dial, if the dials are not tapped themselves.
    std::vector<std::string> forward;
    std::vector<std::string> back;
    /// The faces from which a step back does not lead to the face before, and where it leads.
    std::map<int, int> backFrom;

    void arm(Game& game, Clip& lock) const;
};

/// Buttons to press in one order. A wrong press is not undone: the lock has to be shown anew.
struct OrderLock {
    std::vector<std::string> buttons;
    std::vector<int> sequence;  ///< Of button numbers, from 1.
    Opening opening;
    /// A button stays on frame 2 until it is released, and the lock is tested then. Otherwise it plays
    /// its timeline once, and the lock is tested at the press.
    bool heldDown = false;
    Event event = Event::Down;
    /// Only the right button moves: it plays its timeline with input locked and stays down, and the lock
    /// is tested then. No press counts before the clue is seen.
    bool latches = false;

    void arm(Game& game, Clip& lock) const;
};

}  // namespace engine
