#pragma once

#include <cairo.h>

#include <memory>
#include <optional>

#include "display/symbol.h"
#include "tools/bake/element.h"

namespace bake {

/// Pixels of a drawing, premultiplied.
class Raster {
public:
    /// Draws the part `region` of a self-contained `<svg>` at `density` pixels to the unit.
    static Raster render(Element drawing, const display::Rect& region, double density);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    /// The box, in pixels, of all that is not fully transparent.
    display::Rect ink() const;
    bool opaque() const;
    Raster cropped(const display::Rect& pixels) const;
    /// The coarsest copy that still looks the same when stretched back: haze, glows and vignettes
    /// need a fraction of the memory and of the time to decode. It never has more pixels than the screen.
    Raster economised() const;
    display::Mask mask(int pixelsPerCell) const;
    std::string toWebp() const;

private:
    Raster(int width, int height);

    const std::uint32_t* row(int y) const;
    Raster redrawn(int width, int height, const display::Rect& source) const;
    bool looksLike(const Raster& other) const;

    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace bake
