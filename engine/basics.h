#pragma once

#include "display/clip.h"
#include "engine/fields.h"

namespace engine {

using display::Action;
using display::Clip;
using display::Ease;
using display::Event;
using display::Frame;
using display::Point;
using display::Time;
using namespace std::chrono_literals;

class Game;

/// An item id, from 1 to the game's `total`.
using Item = int;

/// "d1", "d2", ... up to `count`.
inline std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

/// Runs a hook, if the game gave one.
template <class Hook, class... Arguments>
void runHook(const Hook& hook, Arguments&&... arguments) {
    if (hook) hook(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
