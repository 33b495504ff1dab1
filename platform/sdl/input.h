#pragma once

#include <SDL.h>

#include "display/stage.h"

namespace platform::sdl {

/// Hands SDL's mouse, finger and typing events to the stage. Only the first finger counts, and once it
/// has lifted, the pointer is over nothing.
class Input {
public:
    void handle(const SDL_Event& event, SDL_Window& window, display::Stage& stage);

private:
    void handleFinger(const SDL_TouchFingerEvent& touch, display::Stage& stage);

    std::optional<SDL_FingerID> finger_;
};

}  // namespace platform::sdl
