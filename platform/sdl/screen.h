#pragma once

#include "display/timing.h"
#include "platform/sdl/handles.h"

namespace platform::sdl {

/// SDL itself, and a resizable window with a renderer. Throws if there is no display.
class Screen {
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    } library_;

public:
    Screen();

    display::Time refreshTime() const;

    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
};

}  // namespace platform::sdl
