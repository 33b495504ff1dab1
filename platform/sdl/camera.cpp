/*
 * Paints a draw list in software into a surface in memory, draws outlines over it and saves the
 * result as an image. The surface, renderer and painter are made once for each camera and serve
 * all its pictures.
 */
#include "platform/sdl/camera.h"

#include <SDL_image.h>

#include "platform/sdl/painter.h"

namespace platform {
namespace {

constexpr int kDensity = 2;
constexpr int kJpegQuality = 85;

int pixels(double units) { return static_cast<int>(units * kDensity); }

}  // namespace

// The order of the members matters: the renderer draws into the surface and the painter uses the
// renderer, so they are made in this order and destroyed in reverse.
struct Camera::Film {
    explicit Film(const std::filesystem::path& artFolder) : painter(*renderer, artFolder) {}

    sdl::Owned<SDL_Surface> surface = sdl::owned(
        SDL_CreateRGBSurfaceWithFormat(0, pixels(display::kStageRect.width),
                                       pixels(display::kStageRect.height), 0, SDL_PIXELFORMAT_RGB888),
        "cannot make a surface");
    sdl::Owned<SDL_Renderer> renderer = sdl::owned(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw");
    sdl::Painter painter;
};

Camera::Camera(const std::filesystem::path& artFolder) : film_(std::make_unique<Film>(artFolder)) {}

Camera::~Camera() = default;

void Camera::shoot(const display::DrawList& list, const std::filesystem::path& file,
                   const std::vector<Outline>& outlines) {
    SDL_Renderer* renderer = film_->renderer.get();
    film_->painter.paint(list);
    for (const auto& [box, colour] : outlines) {
        SDL_SetRenderDrawColor(renderer, colour >> 16U & 0xFFU, colour >> 8U & 0xFFU, colour & 0xFFU, 0xFFU);
        // Three nested rectangles make a line three pixels thick that grows inwards: a box 100
        // units wide is drawn 200, 198 and 196 pixels wide.
        for (int inset = 0; inset < 3; ++inset) {
            const SDL_Rect rect{pixels(box.x) + inset, pixels(box.y) + inset, pixels(box.width) - 2 * inset,
                                pixels(box.height) - 2 * inset};
            SDL_RenderDrawRect(renderer, &rect);
        }
    }
    // SDL may hold drawing commands back in a batch, and the surface is read directly below.
    SDL_RenderFlush(renderer);

    if (file.has_parent_path()) create_directories(file.parent_path());
    SDL_Surface* surface = film_->surface.get();
    const int failed = file.extension() == ".jpg" ? IMG_SaveJPG(surface, file.c_str(), kJpegQuality)
                                                  : IMG_SavePNG(surface, file.c_str());
    if (failed != 0) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace platform
