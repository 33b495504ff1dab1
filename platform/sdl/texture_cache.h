#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/handles.h"

namespace platform::sdl {

/// Textures made on demand, and dropped least recently used first once they exceed a budget.
class TextureCache {
public:
    /// About one scene and its controls. With the picture being decoded, the holes that dropped textures
    /// leave in the heap and the graphics driver's own needs, the app takes four times as much.
    static constexpr std::size_t kBudget = std::size_t{14} << 20U;

    explicit TextureCache(SDL_Renderer& renderer, std::size_t budget = kBudget)
        : renderer_(renderer), budget_(budget) {}

    /// Textures used since this call are on screen, and stay whatever the budget.
    void beginFrame();
    /// Counts as a use if the texture is here; false if it must be made.
    bool touch(const std::string& key);
    /// Drops what is not on screen, as `get` would, to make room for textures of these sizes before they
    /// are made, so that their pictures can be decoded meanwhile. A dropped texture of one of these sizes is
    /// kept for it.
    void makeRoom(const std::vector<std::pair<int, int>>& sizes);
    SDL_Texture& get(const std::string& key, const std::function<Owned<SDL_Surface>()>& make);
    void clear();

private:
    struct Entry {
        Owned<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;  ///< The count of uses at its last use.

        std::size_t bytes() const { return sizeof(Uint32) * width * height; }
    };

    Entry blank(int width, int height);
    /// Drops the least recently used texture not on screen; false if there is none.
    bool dropOldest(std::vector<std::pair<int, int>>& keepFor);

    SDL_Renderer& renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    /// Every use counts, so that what was drawn first in the last frame, the scene before the controls over
    /// it, is dropped first.
    std::uint64_t uses_ = 0;
    std::uint64_t frameStart_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<Entry> spares_;  ///< Dropped to make room, kept for a texture of their size this frame.
};

}  // namespace platform::sdl
