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
        const SDL_Rect rows{0, y, surface.w, std::min(kBandHeight, surface.h - y)};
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
        const Owned<SDL_Surface> surface = make();
        entry = entries_.emplace(key, blank(surface->w, surface->h)).first;
        upload(*surface, *entry->second.texture);
    }
    entry->second.lastUsed = ++uses_;
    return *entry->second.texture;
}

/// A dropped texture of the right size is used again: making full pictures anew over and over leaves the
/// heap with more holes than textures.
TextureCache::Entry TextureCache::blank(int width, int height) {
    Entry entry{.width = width, .height = height};
    bytes_ += entry.bytes();
    while (bytes_ > budget_ && !entries_.empty()) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](auto& each) { return each.second.lastUsed; });
        Entry& dropped = oldest->second;
        if (dropped.lastUsed > frameStart_) break;
        bytes_ -= dropped.bytes();
        if (dropped.width == width && dropped.height == height) entry.texture = std::move(dropped.texture);
        entries_.erase(oldest);
    }
    if (!entry.texture) {
        entry.texture = owned(SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                              "cannot make a texture");
    }
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace platform::sdl
