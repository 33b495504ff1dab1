/*
 * Draws a list of pictures and texts through an SDL renderer. paint() works out the scale of the
 * output, has missing pictures decoded by worker threads, and then draws the items in list order,
 * taking textures from a cache. Pictures, glows and texts all end in place(), which maps a box to
 * the output. load() runs on the workers as well as on the drawing thread, so it must not touch
 * the renderer or other state that changes while painting.
 */
#include "platform/sdl/painter.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

namespace platform::sdl {

using display::Matrix;
using display::Point;
using display::Rect;

namespace {

// Fonts are opened at twice the stage size, and paintText() halves the result, which keeps text
// sharp on an output larger than the stage.
constexpr double kTextDensity = 2;
constexpr Uint8 kPressedBrightness = 200;
constexpr double kGlowReach = 2;
constexpr int kGlowCopies = 8;
constexpr double kGlowCopyAlpha = 0.35;
/// Besides the thread that draws, which decodes too rather than wait.
constexpr unsigned kDecoderThreads = 3;
/// What the decoder's workers hold at once, besides any one picture: a full picture's worth.
constexpr std::int64_t kDecodedPixelsAtOnce = std::int64_t{1600} * 960;

Owned<SDL_Surface> silhouette(SDL_Surface& picture) {
    auto white = owned(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0), "cannot make a glow");
    // The pitch is in bytes, so dividing by four gives the pixels of a row, padding included.
    const std::size_t count = static_cast<std::size_t>(white->pitch) / sizeof(Uint32) * white->h;
    // Fills red, green and blue and leaves alpha alone: 0x80402010 becomes 0x80FFFFFF.
    for (Uint32& pixel : std::span(static_cast<Uint32*>(white->pixels), count)) pixel |= 0x00FFFFFFU;
    return white;
}

/// With a second thread for the filtering, which brings a new scene on screen sooner than SDL_image's
/// decoder. Opaque pictures, the full pictures of rooms and close-ups, take three bytes a pixel, the others
/// come in the texture's own format. Null if the file is no WebP or is damaged.
Owned<SDL_Surface> decodeWebp(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!std::ifstream(file, std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return {};
    }
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
        return {};
    }
    const bool alpha = config.input.has_alpha != 0;
    Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, config.input.width, config.input.height, alpha ? 32 : 24,
                                       alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB24));
    if (!surface) return {};
    config.options.use_threads = 1;
    // SDL's ARGB8888 names a 32-bit number, while libwebp names the order of bytes in memory, so
    // on a little-endian machine the match is BGRA.
    const WEBP_CSP_MODE argb = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_BGRA : MODE_ARGB;
    config.output.colorspace = alpha ? argb : MODE_RGB;
    // The decoder writes straight into the surface, which saves a copy. It needs the surface's
    // pitch as its stride, because rows may be padded: five pixels of three bytes can take 16
    // bytes instead of 15.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = static_cast<std::uint8_t*>(surface->pixels);
    config.output.u.RGBA.stride = surface->pitch;
    config.output.u.RGBA.size = static_cast<std::size_t>(surface->pitch) * surface->h;
    if (WebPDecode(bytes.data(), bytes.size(), &config) != VP8_STATUS_OK) return {};
    return surface;
}

/// Read from the file's header; none if it is no WebP.
std::optional<std::pair<int, int>> webpSize(const std::filesystem::path& file) {
    constexpr std::streamsize kHeader = 64;
    std::array<std::uint8_t, kHeader> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), kHeader);
    int width = 0;
    int height = 0;
    // Only the bytes really read are looked at, so a missing or very short file gives no size
    // instead of a wrong one.
    if (!WebPGetInfo(header.data(), static_cast<std::size_t>(stream.gcount()), &width, &height)) return {};
    return std::pair(width, height);
}

SDL_Rect inPixels(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

void tint(SDL_Texture& texture, std::uint32_t rgb) {
    SDL_SetTextureColorMod(&texture, rgb >> 16U & 0xFFU, rgb >> 8U & 0xFFU, rgb & 0xFFU);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, std::filesystem::path artFolder)
    : renderer_(renderer),
      art_(std::move(artFolder)),
      textures_(renderer),
      decoder_([this](const std::string& texture) { return load(texture); }, kDecoderThreads,
               kDecodedPixelsAtOnce) {
    TTF_Init();
}

Painter::~Painter() {
    // Fonts have to be closed before SDL_ttf shuts down, and the map's own destructor would run
    // only after this body.
    fonts_.clear();
    TTF_Quit();
}

void Painter::paint(const display::DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    toOutput_ = Matrix::scaling(width / display::kStageRect.width, height / display::kStageRect.height);

    textures_.beginFrame();
    decodeAhead(list);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    for (const display::DrawItem& item : list) {
        const SDL_Rect window = inPixels(toOutput_.map(item.window));
        SDL_RenderSetClipRect(&renderer_, item.window == display::kStageRect ? nullptr : &window);
        if (item.picture) {
            if (item.glow) paintGlow(item);
            paintPicture(item);
        } else {
            paintText(item);
        }
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    decoder_.forget();
}

/// The pictures of a new scene are decoded side by side, the largest first, in the room that the textures
/// of the last scene leave.
void Painter::decodeAhead(const display::DrawList& list) {
    struct Missing {
        // Points into the draw list, which stays alive and unchanged for the whole call.
        const std::string* texture;
        std::pair<int, int> size;
        std::int64_t pixels() const { return std::int64_t{size.first} * size.second; }
    };
    std::vector<Missing> missing;
    const auto alreadyMissing = [&](const std::string& texture) {
        return std::ranges::any_of(missing, [&](const Missing& each) { return *each.texture == texture; });
    };
    for (const display::DrawItem& item : list) {
        if (!item.picture) continue;
        const std::string& texture = item.picture->texture;
        // The result is not needed, since paintGlow() loads a missing silhouette by itself,
        // without the decoder.
        if (item.glow) textures_.touch("glow " + texture);
        if (textures_.touch(texture) || alreadyMissing(texture)) continue;
        // A picture whose size cannot be read counts as 0 by 0. It sorts last but is still
        // requested, since load() may yet read it with SDL_image.
        missing.push_back({&texture, webpSize(art_ / texture).value_or(std::pair(0, 0))});
    }
    std::ranges::sort(missing, std::greater(), &Missing::pixels);
    std::vector<std::pair<int, int>> sizes;
    for (const Missing& each : missing) sizes.push_back(each.size);
    textures_.makeRoom(sizes);
    for (const Missing& each : missing) decoder_.request(*each.texture, each.pixels());
}

// A null from decodeWebp() is not yet an error: SDL_image gets a second try at the file, and only
// its failure throws. Other extensions go to SDL_image directly.
Owned<SDL_Surface> Painter::load(const std::string& texture) const {
    const std::filesystem::path file = art_ / texture;
    if (file.extension() == ".webp") {
        if (Owned<SDL_Surface> picture = decodeWebp(file)) return picture;
    }
    return owned(IMG_Load(file.c_str()), "the baked art is missing or damaged: " + file.string());
}

void Painter::paintPicture(const display::DrawItem& item) {
    const display::Picture& picture = *item.picture;
    SDL_Texture& texture = textures_.get(picture.texture, [&] { return decoder_.take(picture.texture); });
    // Blending is left out only if neither the picture nor the item lets anything through. The
    // mode is set at each use, because a solid item and a fading one may share the texture.
    SDL_SetTextureBlendMode(&texture,
                            picture.opaque && item.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The product repeats the brightness in all three channels: 200 is 0xC8 and gives 0xC8C8C8,
    // about 78 per cent of full light.
    tint(texture, item.pressed ? kPressedBrightness * 0x010101U : 0xFFFFFFU);
    place(texture, picture.box, item.toStage, item.alpha);
}

/// A ring of faint white copies of the picture's silhouette.
void Painter::paintGlow(const display::DrawItem& item) {
    const display::Picture& picture = *item.picture;
    SDL_Texture& white =
        textures_.get("glow " + picture.texture, [&] { return silhouette(*load(picture.texture)); });
    for (int copy = 0; copy < kGlowCopies; ++copy) {
        // The eight copies stand 45 degrees apart.
        const Point offset = Matrix::rotation(360.0 * copy / kGlowCopies).map(Point{kGlowReach, 0});
        // The offset applies after toStage, so the glow reaches 2 stage units however the item
        // itself is scaled or turned.
        place(white, picture.box, Matrix::translation(offset) * item.toStage, item.alpha * kGlowCopyAlpha);
    }
}

TTF_Font& Painter::font(const display::TextStyle& style) {
    // The rounded size is part of the key, so styles that round alike share one open font. A size
    // of 12 opens the font at 24.
    const int size = static_cast<int>(std::lround(style.size * kTextDensity));
    Owned<TTF_Font>& font = fonts_[{style.font, size}];
    if (!font) {
        const std::filesystem::path file = art_ / "fonts" / style.font;
        font =
            owned(TTF_OpenFont(file.c_str(), size), "the baked art is missing or damaged: " + file.string());
    }
    return *font;
}

void Painter::paintText(const display::DrawItem& item) {
    const display::TextStyle& style = *item.style;
    TTF_Font& face = font(style);
    const std::string line = item.caret ? item.text + "|" : item.text;
    int width = 0;
    int height = 0;
    // An empty line has no width and nothing to render, and text that cannot be measured is
    // skipped rather than reported.
    if (TTF_SizeUTF8(&face, line.c_str(), &width, &height) != 0 || width == 0) return;

    // The text is rendered in white and tinted afterwards, so the key can leave out the colour and
    // one texture serves the same line in different colours. A line with its caret is an entry of
    // its own.
    SDL_Texture& texture = textures_.get(style.font + std::to_string(style.size) + " " + line, [&] {
        return owned(TTF_RenderUTF8_Blended(&face, line.c_str(), {255, 255, 255, 255}), "cannot draw text");
    });
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    // The origin lies on the baseline, and the anchor says how much of the line lies to its left:
    // at 0.5, a line of 200 pixels starts at -100, which the scaling below turns into -50 units.
    const Rect pixels{-style.anchor * width, -1.0 * TTF_FontAscent(&face), 1.0 * width, 1.0 * height};
    tint(texture, style.colour);
    place(texture, Matrix::scaling(1 / kTextDensity, 1 / kTextDensity).map(pixels), item.toStage, item.alpha);
}

void Painter::place(SDL_Texture& texture, const Rect& box, const Matrix& toStage, double alpha) {
    const Matrix matrix = toOutput_ * toStage;
    // An alpha above 1 is cut, as it would not fit into a Uint8; 0.5 gives 128.
    const auto opacity = static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * SDL_ALPHA_OPAQUE));
    // Without turning, skewing or mirroring the box stays an upright rectangle, and a plain copy
    // will do.
    if (matrix.b == 0 && matrix.c == 0 && matrix.a > 0 && matrix.d > 0) {
        const Rect target = matrix.map(box);
        const SDL_FRect upright{static_cast<float>(target.x), static_cast<float>(target.y),
                                static_cast<float>(target.width), static_cast<float>(target.height)};
        SDL_SetTextureAlphaMod(&texture, opacity);
        SDL_RenderCopyF(&renderer_, &texture, nullptr, &upright);
        return;
    }

    // Two triangles, since a turned picture on a stretched stage is no longer a rectangle. They take
    // their tint from the corners instead of the texture.
    SDL_Color colour{.a = opacity};
    SDL_GetTextureColorMod(&texture, &colour.r, &colour.g, &colour.b);
    const auto corner = [&](float u, float v) {
        const Point at = matrix.map(Point{box.x + u * box.width, box.y + v * box.height});
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, colour, {u, v}};
    };
    // The corners run round the box from the top left, and both triangles share the diagonal from
    // corner 0 to corner 2.
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&renderer_, &texture, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
}

}  // namespace platform::sdl
