/*
 * Ties SDL and SDL_ttf objects to unique pointers, so that each is freed by its matching call when
 * its owner goes. Release chooses that call by overload, which lets one alias serve all these
 * types, and owned() turns a failed creation into an exception.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Takes over what SDL made, or throws with SDL's reason why it could not.
template <class T>
Owned<T> owned(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return Owned<T>(made);
}

}  // namespace platform::sdl
