#pragma once

#include "display/clip.h"

// All points and boxes here are in stage coordinates. The clips asked about count whether they are
// visible or not; their hidden children do not.
namespace display {

/// The least width and height of anything that takes taps.
inline constexpr double kFinger = 44;

/// The bounding box of its pictures and hit areas.
Rect bounds(const Clip& clip);

/// The bounding box of where it can be tapped: its hit area, or else its bounds.
Rect tapBounds(const Clip& clip);

bool boxesOverlap(const Clip& a, const Clip& b);

/// Whether the point lies in the clip's hit area or, if it has none, on something painted.
bool covers(const Clip& clip, Point point);

/// Whether some point is covered by both.
bool shapesOverlap(const Clip& a, const Clip& b);

/// The clip that a tap here goes to: the topmost, innermost one that listens or is solid.
Clip* tapTarget(Clip& root, Point point);

/// The part of its bounds that is on stage and not masked; empty if it or an ancestor is hidden.
Rect shownBounds(const Clip& clip);

}  // namespace display
