#include <webp/encode.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "display/hit_test.h"
#include "launcher/screen_keyboard.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/window.h"
#include "platform/temporary_folder.h"
#include "tests/support/play_test.h"

namespace {

using display::Point;

/// The real app in the real SDL layer, on a video driver that needs no display.
class SdlWindow : public testing::Test {
protected:
    SdlWindow() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "no such driver", 1);
        SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        window.emplace(bakedArt().path());
        counting = window->device().lifecycle.deactivated.listen([this] { ++deactivations; });

        display::Clip& pad = stage.root().add(std::make_unique<display::Clip>(stage, padSymbol));
        pad.on(display::Event::Down, [this] { presses.push_back(stage.pointer().position()); });
        pad.on(display::Event::Up, [this] { releases.push_back(stage.pointer().position()); });
        pad.on(display::Event::Over, [this] { ++hovers; });
        pad.on(display::Event::Out, [this] { --hovers; });
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        window->update(stage);
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }

    platform::TemporaryFolder home;
    std::optional<platform::Window> window;
    display::Symbol padSymbol{.hitArea = display::kStageRect};
    display::Stage stage{bakedArt()};
    std::vector<Point> presses, releases;
    int deactivations = 0;
    int hovers = 0;
    platform::Connection counting;
};

TEST_F(SdlWindow, OnlyTheFirstFingerCounts) {
    finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
    finger(SDL_FINGERDOWN, 8, 0.75F, 0.75F);
    finger(SDL_FINGERMOTION, 7, 0.5F, 0.25F);
    finger(SDL_FINGERMOTION, 8, 0.125F, 0.125F);
    EXPECT_EQ(stage.pointer().position(), (Point{400, 120}));
    // The mouse events that SDL makes up for a touch.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    finger(SDL_FINGERUP, 7, 0.5F, 0.25F);
    finger(SDL_FINGERUP, 8, 0.125F, 0.125F);
    EXPECT_THAT(presses, testing::ElementsAre(Point{200, 240}));
    EXPECT_THAT(releases, testing::ElementsAre(Point{400, 120}));
}

TEST_F(SdlWindow, ALiftedFingerLeavesItsHoverAndAMouseKeepsIt) {
    finger(SDL_FINGERDOWN, 7, 0.25F, 0.5F);
    EXPECT_EQ(hovers, 1);
    finger(SDL_FINGERUP, 7, 0.25F, 0.5F);
    EXPECT_EQ(hovers, 0);
    finger(SDL_FINGERDOWN, 8, 0.25F, 0.5F);
    send({.type = SDL_APP_WILLENTERBACKGROUND});
    EXPECT_EQ(hovers, 0) << "a finger whose lifting may never be reported";

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(presses.size(), 3);
    EXPECT_EQ(releases.size(), 2);
}

TEST_F(SdlWindow, StageIsStretchedToAWindowOfAnotherShape) {
    SDL_Window* native = nullptr;
    for (Uint32 id = 1; !native; ++id) native = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(native, 400, 960);
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 720}});
    EXPECT_THAT(presses, testing::ElementsAre(Point{200, 360}));

    // The banner, which lies below y 440, then fills the bottom twelfth.
    stage.root().addScene("platform/banner");
    ASSERT_TRUE(window->draw(stage));
    const auto painted = [&](int y) {
        Uint32 pixel = 0;
        const SDL_Rect at{399, y, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(native), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        return (pixel & 0xFFFFFFU) != 0;
    };
    EXPECT_FALSE(painted(860));
    EXPECT_TRUE(painted(900));
    EXPECT_FALSE(window->draw(stage)) << "a still scene is drawn once";
}

TEST_F(SdlWindow, LeavingIsHandledBeforeThePhonesCallbackReturns) {
    SDL_Event event{.type = SDL_APP_WILLENTERBACKGROUND};
    SDL_PushEvent(&event);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(window->open());
}

TEST_F(SdlWindow, TerminationDeactivatesFirstAndNoSoundDeviceIsNoError) {
    window->device().sound.play("Button");
    window->update(stage);
    deactivations = 0;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    window->update(stage);
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(window->open());
}

TEST_F(SdlWindow, WhereTheSystemShowsNoKeyboardTheAppsOwnTypesAlongWithTheDevicesKeys) {
    const display::Symbol fieldSymbol{.hitArea = display::Rect{0, 0, 160, 96},
                                      .text = display::TextStyle{.editableLength = 3}};
    const display::Clip& field = stage.root().add(std::make_unique<display::Clip>(stage, fieldSymbol));
    const launcher::ScreenKeyboard keyboard(stage, window->device());
    const display::Clip& keys = stage.root()["keyboard"];
    const auto shown = [&] { return !display::shownBounds(keys).empty(); };
    const auto tap = [&](Point at) {
        finger(SDL_FINGERDOWN, 1, static_cast<float>(at.x / 800), static_cast<float>(at.y / 480));
        finger(SDL_FINGERUP, 1, static_cast<float>(at.x / 800), static_cast<float>(at.y / 480));
    };
    const auto type = [&](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        send(event);
    };

    ASSERT_FALSE(window->device().keyboard.shownBySystem());
    tap({80, 48});
    EXPECT_TRUE(shown());
    EXPECT_TRUE(SDL_IsTextInputActive());
    type("ab");
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    tap(display::tapBounds(keys["T"]).centre());
    EXPECT_EQ(field.text, "aT");
    tap({400, 100});
    EXPECT_FALSE(shown());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

/// A texture cache with room for two 5 x 5 textures, on a software renderer.
struct SmallCache {
    static platform::sdl::Owned<SDL_Surface> surface() {
        return platform::sdl::owned(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 0, SDL_PIXELFORMAT_RGB888), "");
    }

    platform::sdl::Owned<SDL_Surface> target = surface();
    platform::sdl::Owned<SDL_Renderer> renderer =
        platform::sdl::owned(SDL_CreateSoftwareRenderer(target.get()), "");
    platform::sdl::TextureCache cache{*renderer, 200};
};

/// What a small cache loads over frames that draw the textures named.
std::string loadsOver(const std::vector<std::string>& frames) {
    SmallCache small;
    std::string loaded;
    for (const std::string& frame : frames) {
        small.cache.beginFrame();
        for (const char key : frame) {
            small.cache.get({key}, [&] {
                loaded += key;
                return SmallCache::surface();
            });
        }
    }
    return loaded;
}

TEST(TextureCache, DropsTheLeastRecentlyUsedButNothingOnScreen) {
    EXPECT_EQ(loadsOver({"a", "b", "a", "c", "a", "b", "abc", "abc"}), "abcbc");
}

// A scene is drawn before the controls over it: when the next scene comes, the old one goes, not the
// controls.
TEST(TextureCache, DropsWhatTheLastFrameDrewFirst) {
    EXPECT_EQ(loadsOver({"ab", "c", "b", "ba", "c", "a"}), "abcac");
}

// Before a scene's pictures are decoded, what the last scene alone drew goes, and the texture of a picture of
// the same size is kept for the new one.
TEST(TextureCache, MakesRoomForTheNextPicturesBeforeTheyAreDecoded) {
    SmallCache small;
    platform::sdl::TextureCache& cache = small.cache;
    const auto surface = &SmallCache::surface;
    cache.beginFrame();
    cache.get("a", surface);
    SDL_Texture* const b = &cache.get("b", surface);

    cache.beginFrame();
    EXPECT_TRUE(cache.touch("a"));
    cache.makeRoom({{5, 5}});
    EXPECT_FALSE(cache.touch("b"));
    EXPECT_EQ(&cache.get("c", surface), b);
    EXPECT_TRUE(cache.touch("a"));
}

/// Decodes on two workers, which hold at most 10 pixels at once besides any one picture; a picture is as wide
/// as its name is long, and one named "damaged" cannot be decoded.
class Decoding : public testing::Test {
protected:
    platform::sdl::Owned<SDL_Surface> load(const std::string& name) {
        if (name == "damaged") throw std::runtime_error("damaged");
        {
            const std::scoped_lock lock(mutex);
            ++loads[name];
        }
        loaded.notify_all();
        return platform::sdl::owned(
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(name.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888),
            "");
    }

    int loadsOf(const std::string& name) {
        const std::scoped_lock lock(mutex);
        return loads[name];
    }

    std::mutex mutex;
    std::condition_variable loaded;
    std::map<std::string, int> loads;
    platform::sdl::PictureDecoder decoder{[this](const std::string& name) { return load(name); }, 2, 10};
};

// Pictures asked for come back under their own names, each decoded once, whatever order they are taken in;
// those not asked for are decoded by the caller, and a damaged one throws where it is taken.
TEST_F(Decoding, GivesEachPictureItsOwnDecodeOnce) {
    const std::vector<std::string> names{"a", "bb", "ccc", "dddd", "eeeee", "ffffff"};
    for (const std::string& name : names) decoder.request(name, 1);
    decoder.request("damaged", 1);
    decoder.request("a", 1);
    for (const char* name : {"ccc", "a", "ffffff", "bb", "eeeee", "dddd"}) {
        EXPECT_EQ(decoder.take(name)->w, static_cast<int>(std::strlen(name)));
    }
    EXPECT_THROW(decoder.take("damaged"), std::runtime_error);
    EXPECT_EQ(decoder.take("not asked")->w, 9);
    for (const std::string& name : names) EXPECT_EQ(loadsOf(name), 1) << name;

    decoder.request("left over", 1);
    decoder.forget();
    EXPECT_EQ(decoder.take("left over")->w, 9);
}

// A second large picture waits until the first is taken, while a small one may go on.
TEST_F(Decoding, HoldsNoMorePixelsAtOnceThanAllowed) {
    decoder.request("large", 8);
    decoder.request("larger", 8);
    decoder.request("small", 2);
    {
        std::unique_lock lock(mutex);
        loaded.wait(lock, [&] { return loads["large"] + loads["small"] == 2; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(loadsOf("larger"), 0);
    EXPECT_EQ(decoder.take("large")->w, 5);
    {
        std::unique_lock lock(mutex);
        loaded.wait(lock, [&] { return loads["larger"] == 1; });
    }
    EXPECT_EQ(decoder.take("larger")->w, 6);
    EXPECT_EQ(decoder.take("small")->w, 5);
}

/// A picture of two pixels, red and blue, the red one a half transparent if `seeThrough`, painted over the
/// whole of a black output; gives the colours near its left and right ends.
std::pair<Uint32, Uint32> paintedPixels(bool seeThrough) {
    using namespace platform::sdl;
    const platform::TemporaryFolder art;
    const std::array<std::uint8_t, 8> pixels{255, 0, 0,   seeThrough ? std::uint8_t{128} : std::uint8_t{255},
                                             0,   0, 255, 255};
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 2, 1, 8, &encoded);
    std::ofstream(art.path() / "two.webp", std::ios::binary).write(reinterpret_cast<char*>(encoded), size);
    WebPFree(encoded);

    const auto target = owned(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888), "");
    const auto renderer = owned(SDL_CreateSoftwareRenderer(target.get()), "");
    const display::Picture picture{.texture = "two.webp", .box = display::kStageRect, .opaque = !seeThrough};
    Painter(*renderer, art.path()).paint({{.picture = &picture}});
    const auto* row = static_cast<const Uint8*>(target->pixels) + std::ptrdiff_t{240} * target->pitch;
    const auto pixel = [&](int x) { return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFU; };
    return {pixel(50), pixel(750)};
}

TEST(Painter, DecodesPicturesInTheirColoursWithOrWithoutTransparency) {
    EXPECT_EQ(paintedPixels(false), std::pair(0xFF0000U, 0x0000FFU));
    const auto [halfRed, blue] = paintedPixels(true);
    EXPECT_NEAR(halfRed >> 16U, 128, 2);
    EXPECT_EQ(halfRed & 0xFFFFU, 0U);
    EXPECT_EQ(blue, 0x0000FFU);
}

}  // namespace
