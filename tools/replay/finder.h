#pragma once

#include "display/clip.h"

// Finding things on the screen as a route names them.
namespace replay {

using display::Clip;
using display::Point;

/// Every clip under the root, from the back to the front.
std::vector<Clip*> allClips(Clip& root);
bool isShown(const Clip& clip);
bool isInside(const Clip& clip, const Clip& ancestor);

/// The best clip whose path ends in `name`: shown before hidden, then listening, then topmost.
Clip* findClip(Clip& root, const std::string& name);

/// The point nearest its middle at which a press reaches it: nothing above it is in the way, and one that
/// listens takes the press itself rather than letting it fall to what lies beneath.
std::optional<Point> reachablePoint(Clip& root, Clip& clip);
/// Where a press on its middle goes instead, and why, for a clip that has no reachable point.
std::string whoTakesThePress(Clip& root, const Clip& clip);

/// Throws a Failure if it is smaller than a finger.
void requireFingerSized(const Clip& clip);
/// Throws a Failure unless all that can be tapped now fits a finger and overlaps nothing else that can.
void auditTapAreas(Clip& root);
/// Throws a Failure if the close button of a full-screen ad, wherever it would be shown, lies over anything
/// that takes taps: a tap meant for it, as the ad closes by itself, would land there.
void auditAdCloseAreas(Clip& root);

}  // namespace replay
