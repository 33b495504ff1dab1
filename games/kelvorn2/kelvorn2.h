/*
 * Declares the one function through which the launcher obtains this game's slot.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace kelvorn2 {

launcher::GameSlot slot();

}  // namespace kelvorn2
