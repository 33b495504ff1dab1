#pragma once

#include <string>
#include <string_view>

#include "display/symbol.h"

namespace display {

/// A symbol as the JSON text that `bake` writes beside a scene's textures.
std::string writeManifest(const Symbol& symbol);

/// Throws ArtError if the text is no manifest.
Symbol readManifest(std::string_view text);

}  // namespace display
