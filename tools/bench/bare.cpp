// The yardstick: a bare SDL window that shows one full-screen picture. Prints "name value" lines.
//     bench-bare PICTURE [first-frame]
#include <SDL_image.h>
#include <fmt/format.h>

#include "tools/bench/measure.h"

int main(int argc, char** argv) {
    constexpr int kFrames = 600;
    constexpr int kDecodes = 200;
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1600, 960, 0);
    // Presenting is tied to the display's refresh, so the measured times can include the wait for
    // it.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture) return 1;

    // Takes `picture` by reference, so it draws the new texture after the decoding loop below has
    // replaced it.
    const auto frame = [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    const auto timed = [](int count, const auto& work) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            const double start = bench::milliseconds();
            work();
            times.push_back(bench::milliseconds() - start);
        }
        // The 99th percentile leaves out the slowest one in a hundred, about 6 of 600 frames, so a
        // rare hiccup does not decide the figure.
        return bench::percentile(times, 99);
    };

    // Drawn once before timing, so that the costs of a first frame stay out of bare_frame.
    frame();
    if (argc > 2) {
        fmt::print("{:.3f}\n", bench::milliseconds());
        return 0;
    }
    fmt::print("bare_frame {:.1f}\n", timed(kFrames, frame));
    // Read before the decoding loop, whose repeated loads could raise the peak.
    fmt::print("bare_memory {:.0f}\n", bench::peakMebibytes());
    fmt::print("bare_scene {:.1f}\n", timed(kDecodes, [&] {
                   SDL_DestroyTexture(picture);
                   picture = IMG_LoadTexture(renderer, argv[1]);
                   frame();
               }));
    SDL_Quit();
    return 0;
}
