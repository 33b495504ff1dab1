/*
 * Declares the function that hands this game to the launcher.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace kelvorn3 {

launcher::GameSlot slot();

}  // namespace kelvorn3
