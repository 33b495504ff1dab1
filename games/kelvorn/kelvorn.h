/*
 * Declares the function that returns the launcher's slot for this game.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace kelvorn {

launcher::GameSlot slot();

}  // namespace kelvorn
