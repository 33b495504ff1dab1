#pragma once

#include <filesystem>
#include <memory>

#include "display/draw_list.h"

namespace platform {

/// Takes pictures of the stage without a window, at the textures' own resolution.
class Camera {
public:
    struct Outline {
        display::Rect box;
        std::uint32_t colour;  ///< 0xRRGGBB
    };

    explicit Camera(const std::filesystem::path& artFolder);
    ~Camera();

    /// Writes a PNG file, or a JPEG file if the name ends in ".jpg".
    void shoot(const display::DrawList& list, const std::filesystem::path& file,
               const std::vector<Outline>& outlines = {});

private:
    struct Film;
    std::unique_ptr<Film> film_;
};

}  // namespace platform
