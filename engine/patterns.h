#pragma once

#include "engine/description.h"

// Forms that recur in several games. Each says on which frame it leaves its content, so that steps added
// after it belong there; for most that is their open state, "a3".
namespace engine {

/// The commonest target. It waits at `waits` until a drop rule sets `done` and plays `plays`.
/// Further steps belong to `rest`.
Content toolTarget(Condition done, Frame waits = "a1", Frame plays = "a2", const Frame& rest = "a3");

/// A door that swings open on a tap, from "a2". Further steps belong to the open cupboard, "a3".
Content cupboard(const std::string& door, Flag& opened);

/// A lock that opens from "a2". `arm` gives it its puzzle while it is shut. Further steps belong to the
/// open lock, "a3".
Content lock(Condition solved, Content::Step arm);

/// A board's picked piece wears `mark`, which is hidden while none is picked.
void showPick(Clip& mark, const Clip* picked);
/// A board's piece may not move to where the player asked: `mark` shows there for a moment, which `moment`
/// keeps. Another refusal meanwhile moves it and starts the moment again.
void showRefusal(Clip& mark, Point at, display::Timer& moment);

/// Dials named a1, a2, ... that have one answer.
DialLock tiles(std::vector<int> answer, Opening opening);

/// An item whose clip is named object<id>.
Reward object(Item item, Flag& taken, Action also = {});

/// Items glow, and grow in the middle of the stage, on their way to the strip.
Handling showyHandling(Time returnFlight);

/// The stack that goes with it: a further piece glows, grows and fades. `inStrip` follows its icon.
Stack showyStack(Game& game, Item item, Count& counter, Flag& inStrip);

}  // namespace engine
