#pragma once

#include "engine/patterns.h"

// The few shapes that all of Mirrowdale's targets have. Each is a part to put after others by `followedBy`.
namespace mirrowdale {

using namespace engine;

/// On the given frame, something to take. Once it is gone, its picture rests on its empty frame 2.
Content offering(const Frame& frame, Reward reward);

/// An item that lies in a room: the picture `obj<item>` under the tap area `mv<item>`.
Content lying(Item item, Flag& taken);

/// The reward `object<item>` of a target that rests at "a3".
Content prize(Item item, Flag& taken, Action also = {});

/// Dials `a1`... that open the lock half a second after they show the answer.
Content tileLock(std::vector<int> answer, Condition clue, Flag& solved, Action also = {});

}  // namespace mirrowdale
