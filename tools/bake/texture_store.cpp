/*
 * Bakes a drawing into a picture with a box, a hit mask and usually a texture, and keeps the
 * result in a cache folder. A request is hashed into a key; if the cache has no entry of that
 * name, the drawing is rendered twice, roughly to find its ink and then at full density, and the
 * entry is written. The answer is always read back from the entry, so a fresh bake and a cached
 * one take the same path. Textures are stored in the cache and copied to the art folder when
 * missing there.
 */
#include "tools/bake/texture_store.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>

#include "display/manifest.h"
#include "tools/bake/raster.h"

namespace bake {

using display::Rect;

namespace {

/// Part of every cache key: raise it when the same drawing would now bake differently.
constexpr int kRecipe = 2;
// One probe pixel covers 4 by 4 stage units, so the first pass has few pixels to filter.
constexpr double kProbeDensity = 0.25;
/// Room for blurs and lighting to see what lies just outside the picture.
constexpr double kFilterMargin = 12;

// Twenty hex digits, that is 80 bits of the SHA-256 sum, which keeps file names short.
std::string digest(const std::string& bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    return std::string(sum.get()).substr(0, 20);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Rounds outwards, so nothing is cut off: a span from 1.2 to 3.5 becomes 1 to 4, with a width of
// 3.
Rect inWholeUnits(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

/// Where the raster's ink lies on the stage, with a rim around it.
Rect inkOnStage(const Raster& raster, const Rect& region, double density, double rim) {
    const Rect ink = display::Matrix::scaling(1 / density, 1 / density).map(raster.ink());
    return ink.empty() ? Rect{} : inWholeUnits(ink.moved({region.x, region.y}).grown(rim));
}

}  // namespace

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    create_directories(file.parent_path());
    // GLib writes a temporary file beside the target and renames it over the old one, so a reader
    // meets either the old content or the new.
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr)) {
        throw BakeError(file.string() + ": cannot be written");
    }
}

std::optional<display::Picture> TextureStore::picture(const Request& request) const {
    const Rect& limit = request.limit;
    // Whatever changes the result has to be part of the key, or a stale entry would be served. A
    // new field of Request belongs here too.
    const std::string key =
        fmt::format("{} {} {} {} {} {} {} {}", kRecipe, limit.x, limit.y, limit.width, limit.height,
                    request.density, request.outlineOnly, toXml(request.drawing));
    const std::filesystem::path entry = cache_ / (digest(key) + ".json");
    // A blank drawing also gets an entry, one without a picture, so it is not rendered again at
    // the next bake.
    if (!exists(entry)) writeFile(entry, display::writeManifest({.picture = draw(request)}));

    std::optional<display::Picture> picture = display::readManifest(readFile(entry)).picture;
    // The entry may be older than the art folder, for instance after that folder was emptied. An
    // outline has no texture to copy.
    if (picture && !picture->texture.empty() && !exists(art_ / picture->texture)) {
        writeFile(art_ / picture->texture, readFile(cache_ / picture->texture));
    }
    return picture;
}

/// A filter costs by the size of the canvas, so a rough first pass finds the least canvas that will do.
std::optional<display::Picture> TextureStore::draw(const Request& request) const {
    const Rect limit = inWholeUnits(request.limit);
    const Raster probe = Raster::render(request.drawing, limit, kProbeDensity);
    // The rim is one probe pixel, 4 units, since the rough pass can miss ink that covers only a
    // sliver of a pixel.
    const Rect rough = inkOnStage(probe, limit, kProbeDensity, 1 / kProbeDensity).intersected(limit);
    if (rough.empty()) return std::nullopt;

    const Rect canvas = rough.grown(kFilterMargin);
    const Raster whole = Raster::render(request.drawing, canvas, request.density);
    // The margin was there for the filters only; cutting back to the limit removes ink that lies
    // in it.
    const Rect box = inkOnStage(whole, canvas, request.density, 1).intersected(canvas).intersected(limit);
    if (box.empty()) return std::nullopt;

    const auto toPixels = display::Matrix::scaling(request.density, request.density);
    // Box and canvas lie on whole units and the density is an integer, so the crop falls on whole
    // pixels and does not blur.
    const Raster raster = whole.cropped(toPixels.map(box.moved({-canvas.x, -canvas.y})));
    // With as many pixels to the cell as to the unit, one mask cell is one stage unit. Mask and
    // opacity come from the full raster, before economised may shrink it.
    display::Picture picture{.box = box, .mask = raster.mask(request.density), .opaque = raster.opaque()};
    if (!request.outlineOnly) {
        const std::string bytes = raster.economised().toWebp();
        picture.texture = "textures/" + digest(bytes) + ".webp";
        // Written before picture() writes the entry, so an interrupted bake leaves no entry that
        // names an absent texture.
        writeFile(cache_ / picture.texture, bytes);
    }
    return picture;
}

}  // namespace bake
