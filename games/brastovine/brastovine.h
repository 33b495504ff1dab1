/*
 * Offers the launcher one function that returns this game's slot.
 */
#pragma once

#include "launcher/hosted_game.h"

namespace brastovine {

launcher::GameSlot slot();

}  // namespace brastovine
