#pragma once

#include "engine/patterns.h"

// The shapes that most of Brastovine's close-ups have.
namespace brastovine {

using namespace engine;

/// Between a drop, or the input that solves a lock, and its animation.
constexpr Time kPause = 300ms;

/// How every lock here opens.
Opening opening(Condition clue, Flag& solved, Action also = {});

/// Dials `a1`, `a2`, ..., each of which must show one of the faces listed for it.
Content faceLock(const std::vector<std::vector<int>>& faces, Condition clue, Flag& solved, Action also = {});

}  // namespace brastovine
