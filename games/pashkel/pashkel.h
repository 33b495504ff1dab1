/*
 * Declares the function that yields Pashkel's entry for the launcher's menu.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace pashkel {

launcher::GameSlot slot();

}  // namespace pashkel
