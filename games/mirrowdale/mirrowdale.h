/*
 * Declares the slot through which the launcher hosts Mirrowdale.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace mirrowdale {

launcher::GameSlot slot();

}  // namespace mirrowdale
