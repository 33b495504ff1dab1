/*
 * Keeps textures by key within a budget of bytes. `get` makes a missing one by loading its
 * surface, dropping old textures, and uploading in bands. A counter of uses serves as the clock:
 * its value at `beginFrame` divides textures that may be dropped from those the current frame
 * needs.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <vector>

namespace platform::sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kBandHeight = 32;

/// A band at a time, so that no second copy of a full picture is needed to change its format or to pass it
/// to the graphics driver.
void upload(const SDL_Surface& surface, SDL_Texture& texture) {
    const bool converted = surface.format->format != kFormat;
    std::vector<Uint32> band(converted ? static_cast<std::size_t>(surface.w) * kBandHeight : 0);
    const int pitch = surface.w * static_cast<int>(sizeof(Uint32));
    for (int y = 0; y < surface.h; y += kBandHeight) {
        // The last band may be shorter: a height of 70 goes up as 32, 32 and 6 rows.
        const SDL_Rect rows{0, y, surface.w, std::min(kBandHeight, surface.h - y)};
        // Steps by the surface's own pitch, since its rows may be padded beyond their pixels.
        const auto* source = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        if (converted) {
            SDL_ConvertPixels(rows.w, rows.h, surface.format->format, source, surface.pitch, kFormat,
                              band.data(), pitch);
            SDL_UpdateTexture(&texture, &rows, band.data(), pitch);
        } else {
            SDL_UpdateTexture(&texture, &rows, source, surface.pitch);
        }
    }
}

}  // namespace

SDL_Texture& TextureCache::get(const std::string& key, const std::function<Owned<SDL_Surface>()>& make) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        // Comes before any change to the cache, so nothing has to be undone here if it throws.
        const Owned<SDL_Surface> surface = make();
        entry = entries_.emplace(key, blank(surface->w, surface->h)).first;
        upload(*surface, *entry->second.texture);
    }
    entry->second.lastUsed = ++uses_;
    return *entry->second.texture;
}

void TextureCache::beginFrame() {
    // If the count stands at 10 now, the next use gets 11 and is protected, while textures at 10
    // or below may go.
    frameStart_ = uses_;
    // Spares left from the last frame are freed. Their bytes were subtracted when they were
    // dropped, so `bytes_` stays as it is.
    spares_.clear();
}

bool TextureCache::touch(const std::string& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return false;
    entry->second.lastUsed = ++uses_;
    return true;
}

void TextureCache::makeRoom(const std::vector<std::pair<int, int>>& sizes) {
    std::size_t needed = 0;
    for (const auto& [width, height] : sizes) needed += Entry{.width = width, .height = height}.bytes();
    std::vector<std::pair<int, int>> keepFor = sizes;
    // A texture of 1600 by 960 takes 6,144,000 bytes, so two fit the default budget of 14,680,064
    // and a third makes one old texture go. If the rest are in use this frame, the loop ends with
    // the budget exceeded.
    while (bytes_ + needed > budget_ && dropOldest(keepFor)) {
    }
}

bool TextureCache::dropOldest(std::vector<std::pair<int, int>>& keepFor) {
    if (entries_.empty()) return false;
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](auto& each) { return each.second.lastUsed; });
    Entry& dropped = oldest->second;
    // If even the oldest was used in this frame, so were the others.
    if (dropped.lastUsed > frameStart_) return false;
    bytes_ -= dropped.bytes();
    const auto size = std::ranges::find(keepFor, std::pair(dropped.width, dropped.height));
    if (size != keepFor.end()) {
        // Each wanted size keeps one spare: if two textures of a size are dropped and one is
        // wanted, the second is freed.
        keepFor.erase(size);
        spares_.push_back(std::move(dropped));
    }
    entries_.erase(oldest);
    return true;
}

/// A dropped texture of the right size is used again: making full pictures anew over and over leaves the
/// heap with more holes than textures.
TextureCache::Entry TextureCache::blank(int width, int height) {
    // May drop a texture of this very size, which the search below then finds among the spares.
    makeRoom({{width, height}});
    Entry entry{.width = width, .height = height};
    bytes_ += entry.bytes();
    const auto spare = std::ranges::find_if(
        spares_, [&](const Entry& each) { return each.width == width && each.height == height; });
    if (spare != spares_.end()) {
        entry.texture = std::move(spare->texture);
        spares_.erase(spare);
    } else {
        entry.texture = owned(SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                              "cannot make a texture");
    }
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
}

void TextureCache::clear() {
    entries_.clear();
    spares_.clear();
    bytes_ = 0;
}

}  // namespace platform::sdl
