#pragma once

#include <optional>

#include "display/symbol.h"
#include "tools/bake/element.h"

namespace bake {

/// Replaces a file in one step, since other bakes may be reading it.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

/// Turns drawings into textures. Both are known by their content, so an edit to a kit redraws only the
/// pictures that it changes, and a picture that several scenes show is stored once.
class TextureStore {
public:
    struct Request {
        Element drawing;      ///< A self-contained `<svg>` in stage coordinates.
        display::Rect limit;  ///< Whatever lies outside is cut off.
        int density = 2;      ///< Pixels to the stage unit.
        bool outlineOnly = false;
    };

    TextureStore(std::filesystem::path artFolder, std::filesystem::path cacheFolder)
        : art_(std::move(artFolder)), cache_(std::move(cacheFolder)) {}

    /// Nothing if the drawing is blank.
    std::optional<display::Picture> picture(const Request& request) const;

private:
    std::optional<display::Picture> draw(const Request& request) const;

    std::filesystem::path art_;
    std::filesystem::path cache_;
};

}  // namespace bake
