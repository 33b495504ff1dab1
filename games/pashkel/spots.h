#pragma once

#include "engine/patterns.h"

// What several of Pashkel's zoom spots have in common.
namespace pashkel {

using namespace engine;

/// Between a deed and what it sets going.
inline constexpr Time kPause = 300ms;

/// A spot's frames: its look in the room, its close-up and, for some, its look once finished.
enum SpotFrame { InRoom = 1, Raised = 2, Finished = 3 };

/// If this is the open spot, the zoom ends and the spot stays as it is, at its place in the room.
void releaseZoom(Game& game, Clip& spot);

OrderLock orderLock(int buttons, std::vector<int> sequence, Opening opening);

// A lock that is a spot itself. Once solved it rests in the room on "a4", to which further steps belong.
Content spotLock(Flag& solved, const DialLock& lock);
Content spotLock(Flag& solved, const OrderLock& lock);

/// The `shutter` is a spot lock's front as the room shows it. It has a timeline of its own, since it
/// goes on opening after the close-up has gone. A frame whose steps show or start it looks up `shutter()`.
const std::vector<LookedUp>& shutter();
Content::Step shutterOpenIf(const Flag& solved);
void startShutter(Game& game, Clip& lock);

/// A lock inside a spot's close-up. Further steps belong to the open lock.
Content innerLock(Flag& solved, const DialLock& lock);

/// A spot whose close-up holds its content as `dd`, and whose look in the room mirrors that.
Content framing(const Content& content, const Frame& closeUp = Raised);

}  // namespace pashkel
