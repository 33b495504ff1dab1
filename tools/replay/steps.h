#pragma once

#include "tools/replay/route.h"

namespace replay {

class Player;

/// The forms of the route language, such as "drag ID NAME". The language is told in README.md.
std::vector<std::string> stepForms();

/// Throws a Failure that names the step's file and line.
void play(Player& player, const Step& step);
void play(Player& player, const Route& route);

}  // namespace replay
