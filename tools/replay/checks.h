#pragma once

#include "tools/replay/player.h"

// What every game has to stand. Each takes a route that plays one game to its end page, and throws a
// Failure that says where it went wrong.
namespace replay {

/// A save at any moment leaves a game that can be finished. The app is sent to the background after
/// every pointer event and every frame of the route. Each different record that this leaves is given to
/// a new process, which continues it and has to reach the end page by the rest of the route, taken up
/// no earlier than the present visit to the scene. Says how many records that were.
int checkInterruptions(display::Library& art, const Route& written,
                       const Player::GameMaker& games = app::games);

/// Bursts of random taps, drags and device events, from points along the route, leave a game that
/// takes input, shows its items and can be continued. Says how many bursts that were.
int checkWithMonkey(display::Library& art, const Route& route, unsigned seed);

}  // namespace replay
