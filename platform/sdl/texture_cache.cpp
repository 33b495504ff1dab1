#include "platform/sdl/texture_cache.h"

#include <algorithm>

namespace platform::sdl {

SDL_Texture& TextureCache::get(const std::string& key, const std::function<Owned<SDL_Surface>()>& make) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        const Owned<SDL_Surface> surface = make();
        const std::size_t size = sizeof(Uint32) * surface->w * surface->h;
        makeRoom(size);
        auto texture =
            owned(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "cannot make a texture");
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        entry = entries_.emplace(key, Entry{std::move(texture), size, frame_}).first;
        bytes_ += size;
    }
    entry->second.lastUsed = frame_;
    return *entry->second.texture;
}

void TextureCache::makeRoom(std::size_t needed) {
    while (bytes_ + needed > budget_ && !entries_.empty()) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](auto& each) { return each.second.lastUsed; });
        if (oldest->second.lastUsed == frame_) return;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace platform::sdl
