#pragma once

#include "display/symbol.h"
#include "tools/bake/kit.h"
#include "tools/bake/texture_store.h"

namespace bake {

/// Cuts a scene into clips at its annotations, and what lies between them into pictures.
display::Symbol bakeScene(const Kit& kit, const TextureStore& textures);

}  // namespace bake
