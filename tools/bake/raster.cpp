/*
 * Draws SVG through librsvg onto a cairo image surface and derives from the pixels what a baked
 * picture needs: its ink box, opacity, hit mask and encoded bytes. Drawing starts in render;
 * cropping and shrinking go through redrawn, which paints onto a new surface and leaves the old
 * one as it was. That is why copies of a Raster can share one surface. Pixels stay premultiplied
 * until toWebp converts them, and whatever draws has to flush the surface before row reads its
 * memory.
 */
#include "tools/bake/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

namespace bake {

using display::Rect;

namespace {

// The least alpha, about a quarter of 255, at which mask counts a pixel as painted, so faint
// shadows and glows stay out of the hit area.
constexpr unsigned kPaintedAlpha = 64;
// Just below 255, so that edges rounded slightly off full alpha do not make a picture count as
// transparent. toWebp then raises such pixels to 255.
constexpr unsigned kOpaqueAlpha = 250;
constexpr int kVisibleDifference = 5;
constexpr int kSmallPicture = 300 * 300;
constexpr int kFullScreen = 1600 * 960;

unsigned channel(std::uint32_t pixel, unsigned shift) { return (pixel >> shift) & 0xFFU; }
unsigned alphaOf(std::uint32_t pixel) { return channel(pixel, 24); }

// Divides the colour channels by alpha, rounding to the nearest: a channel of 64 at alpha 128
// gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
// The cap at 255 keeps a channel that exceeds its alpha from spilling into the next one.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0) return 0;
    std::uint32_t result = alpha << 24U;
    for (const unsigned shift : {0U, 8U, 16U}) {
        result |= std::min(255U, (channel(pixel, shift) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

auto contextFor(cairo_surface_t* surface) {
    return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface), cairo_destroy);
}

}  // namespace

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Raster Raster::render(Element drawing, const Rect& region, double density) {
    // The size is rounded to whole pixels, so the scale can differ a little from the density: 101
    // units at 0.25 give 25 pixels, not 25.25.
    Raster raster(static_cast<int>(std::lround(region.width * density)),
                  static_cast<int>(std::lround(region.height * density)));
    drawing.attributes["viewBox"] =
        fmt::format("{} {} {} {}", region.x, region.y, region.width, region.height);
    // Stretches the region over the whole raster. With the default, a rounded size would leave a
    // thin empty strip on one axis and shift the drawing.
    drawing.attributes["preserveAspectRatio"] = "none";
    const std::string xml = toXml(drawing);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width()),
                                 static_cast<double>(raster.height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), contextFor(raster.surface_.get()).get(),
                                                &viewport, &error)) {
        // Copied out, because the message belongs to the error that is freed next.
        const std::string reason = error->message;
        g_error_free(error);
        drawing.fail(reason);
    }
    cairo_surface_flush(raster.surface_.get());
    return raster;
}

// The stride counts bytes and may include padding, so it is added before the cast to 32-bit
// pixels.
const std::uint32_t* Raster::row(int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) + y * stride);
}

Rect Raster::ink() const {
    Rect box;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        int left = 0;
        int right = width();
        while (left < right && alphaOf(pixels[left]) == 0) ++left;
        while (left < right && alphaOf(pixels[right - 1]) == 0) --right;
        box = box.united(
            {static_cast<double>(left), static_cast<double>(y), static_cast<double>(right - left), 1});
    }
    return box;
}

bool Raster::opaque() const {
    for (int y = 0; y < height(); ++y) {
        if (std::any_of(row(y), row(y) + width(), [](auto pixel) { return alphaOf(pixel) < kOpaqueAlpha; })) {
            return false;
        }
    }
    return true;
}

// Paints the part `source` of this raster, in pixels, over the whole of a new one. The scale has
// to be set before the source, since cairo ties a source to the coordinates in force when it is
// set. Padding repeats the border pixels outwards; otherwise resampling would blend the edges with
// transparency.
Raster Raster::redrawn(int width, int height, const Rect& source) const {
    Raster result(width, height);
    const auto context = contextFor(result.surface_.get());
    cairo_scale(context.get(), width / source.width, height / source.height);
    cairo_set_source_surface(context.get(), surface_.get(), -source.x, -source.y);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    cairo_surface_flush(result.surface_.get());
    return result;
}

Raster Raster::cropped(const Rect& pixels) const {
    return redrawn(static_cast<int>(pixels.width), static_cast<int>(pixels.height), pixels);
}

// Needs a raster of the same size. The allowance counts channels, not pixels: 1000 by 600 pixels
// may have 300 channels that differ by more than 5, and the 301st ends the comparison.
bool Raster::looksLike(const Raster& other) const {
    int allowed = width() * height() / 2000;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* mine = row(y);
        const std::uint32_t* theirs = other.row(y);
        for (int x = 0, end = width(); x < end; ++x) {
            for (const unsigned shift : {0U, 8U, 16U, 24U}) {
                // The unsigned subtraction may wrap; the cast turns it back into a negative
                // difference.
                const auto difference = static_cast<int>(channel(mine[x], shift) - channel(theirs[x], shift));
                if (std::abs(difference) > kVisibleDifference && --allowed < 0) return false;
            }
        }
    }
    return true;
}

Raster Raster::economised() const {
    if (width() * height() <= kSmallPicture) return *this;
    const auto resized = [](const Raster& from, int width, int height) {
        return from.redrawn(width, height, {0, 0, 1.0 * from.width(), 1.0 * from.height()});
    };
    // The coarser copy is tried first, so the first match is the smallest. A strip narrower than
    // the divisor keeps at least one pixel.
    for (const int divisor : {4, 2}) {
        Raster coarse = resized(*this, std::max(1, width() / divisor), std::max(1, height() / divisor));
        if (looksLike(resized(coarse, width(), height()))) return coarse;
    }
    // Only what pans or zooms is larger than the screen, and a little softness is lost in the movement.
    const double shrink = std::sqrt(1.0 * kFullScreen / (width() * height()));
    return shrink >= 1
               ? *this
               : resized(*this, static_cast<int>(width() * shrink), static_cast<int>(height() * shrink));
}

// Stores only the cells where painted and unpainted change over, counted row after row without a
// break. An odd number of edges so far means that the run is painted. With cells 1 and 2 of the
// first row painted, the edges are 1 and 3. Each cell is judged by the one pixel at its middle.
display::Mask Raster::mask(int pixelsPerCell) const {
    display::Mask mask{.width = width() / pixelsPerCell};
    int cell = 0;
    for (int y = pixelsPerCell / 2; y < height(); y += pixelsPerCell) {
        const std::uint32_t* pixels = row(y) + pixelsPerCell / 2;
        for (int column = 0; column < mask.width; ++column, ++cell, pixels += pixelsPerCell) {
            const bool wasPainted = mask.edges.size() % 2 == 1;
            if ((alphaOf(*pixels) >= kPaintedAlpha) != wasPainted) mask.edges.push_back(cell);
        }
    }
    return mask;
}

std::string Raster::toWebp() const {
    // Lifts the nearly opaque pixels that opaque() tolerates to full alpha, so the encoded picture
    // needs no alpha channel.
    const std::uint32_t forcedAlpha = opaque() ? 0xFF000000U : 0;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height(); ++y) {
        std::transform(row(y), row(y) + width(), std::back_inserter(pixels),
                       [&](std::uint32_t pixel) { return unpremultiplied(pixel) | forcedAlpha; });
    }

    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw BakeError("libwebp is of another version");
    WebPMemoryWriterInit(&writer);
    // Above 384000 pixels a lower quality and the plain colour conversion save bytes and encoding
    // time; smaller pictures get the sharper settings.
    const bool large = width() * height() > 800 * 480;
    config.quality = large ? 80 : 88;
    config.method = 3;
    config.use_sharp_yuv = large ? 0 : 1;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width();
    picture.height = height();
    // Lent to libwebp, not handed over: the vector has to live until the encoding is done, and
    // WebPPictureFree does not release it.
    picture.argb = pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;

    // The result is tested only after the bytes are copied and both structures are released, so
    // that the throw leaks nothing.
    const bool encoded = WebPEncode(&config, &picture) != 0;
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) throw BakeError("a picture is too large to encode");
    return bytes;
}

}  // namespace bake
