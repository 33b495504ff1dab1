#pragma once

#include "engine/content.h"

// The shapes that most of Brastovine's close-ups have.
namespace brastovine {

using namespace engine;

/// Between a drop, or the input that solves a lock, and its animation.
constexpr Time kPause = 300ms;

/// The pick-up clip of an item, which is named after its id.
Reward object(Item item, Flag& taken);

/// How every lock here opens.
Opening opening(Condition clue, Flag& solved, Action also = {});

// What follows either of these belongs to its open state.
Content cupboard(const char* door, Flag& opened);
/// `arm` gives the shut lock its puzzle.
Content lock(Flag& solved, Content::Step arm);

/// Dials `a1`, `a2`, ..., each of which must show one of the faces listed for it.
Content dialLock(const std::vector<std::vector<int>>& faces, Condition clue, Flag& solved, Action also = {});

}  // namespace brastovine
