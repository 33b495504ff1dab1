#include "platform/sdl/screen.h"

#include <malloc.h>

#include <algorithm>

namespace platform::sdl {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
constexpr int kUsualRefreshRate = 60;

/// Left to choose, SDL falls back on a driver that shows nothing rather than fail.
bool fellBackOnNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

/// A full picture's texture gets memory of its own, which goes back to the system with it. Left to itself,
/// the C library would soon put them on the heap, and leave that full of holes.
void keepLargeTexturesOffTheHeap() {
#ifdef __GLIBC__
    constexpr int kDecodedPicture = 3 * kWidth * kHeight;
    mallopt(M_MMAP_THRESHOLD, kDecodedPicture + 4096);
    mallopt(M_TRIM_THRESHOLD, 2 * kDecodedPicture);
#endif
}

/// The share of the full size that fits the desktop.
double fit() {
    SDL_Rect desktop{0, 0, kWidth, kHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::min({1.0, 1.0 * desktop.w / kWidth, 1.0 * desktop.h / kHeight});
}

}  // namespace

Screen::Library::Library() {
    keepLargeTexturesOffTheHeap();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackOnNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Screen::Screen()
    : window(owned(SDL_CreateWindow("Six Escapes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(kWidth * fit()), static_cast<int>(kHeight * fit()),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window")),
      renderer(owned(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                     "cannot draw in the window")) {}

display::Time Screen::refreshTime() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return display::Time{std::chrono::seconds{1}} /
           (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace platform::sdl
