#pragma once

#include <filesystem>
#include <map>

#include "display/draw_list.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/texture_cache.h"

namespace platform::sdl {

/// Draws a draw list with an SDL renderer, the stage stretched to the whole output.
class Painter {
public:
    Painter(SDL_Renderer& renderer, std::filesystem::path artFolder);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Throws if a texture or a font is missing or damaged.
    void paint(const display::DrawList& list);
    /// The graphics device has lost its textures.
    void forgetTextures() { textures_.clear(); }

private:
    void decodeAhead(const display::DrawList& list);
    Owned<SDL_Surface> load(const std::string& texture) const;
    TTF_Font& font(const display::TextStyle& style);
    void paintGlow(const display::DrawItem& item);
    void paintPicture(const display::DrawItem& item);
    void paintText(const display::DrawItem& item);
    void place(SDL_Texture& texture, const display::Rect& box, const display::Matrix& toStage, double alpha);

    SDL_Renderer& renderer_;
    std::filesystem::path art_;
    TextureCache textures_;
    std::map<std::pair<std::string, int>, Owned<TTF_Font>> fonts_;
    display::Matrix toOutput_;
    PictureDecoder decoder_;  ///< Last, since its workers load from the art folder.
};

}  // namespace platform::sdl
