// Draws baked scenes with their clips posed by hand, without the game around them. See tools/look.
#include <CLI/CLI.hpp>
#include <iostream>

#include "display/hit_test.h"
#include "platform/art_folder.h"
#include "platform/sdl/camera.h"

namespace {

using display::Clip;

/// "box1=a3", "box1.rope=hide", or "=2" for the scene's own timeline.
void pose(Clip& scene, const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) throw std::runtime_error("'" + setting + "' is not clip=frame");
    // An empty name stands for the scene itself, so "=2" moves the scene and "box1.rope=hide"
    // looks up "box1.rope" in it.
    Clip& clip = equals == 0 ? scene : scene[setting.substr(0, equals)];
    const std::string value = setting.substr(equals + 1);
    if (value == "hide" || value == "show") {
        clip.visible = value == "show";
    } else if (value.find_first_not_of("0123456789") == std::string::npos) {
        // Digits alone are a frame number; a value with any other character, such as "a3", is
        // passed on as text.
        clip.gotoAndStop(std::stoi(value));
    } else {
        clip.gotoAndStop(value);
    }
}

void outlineHitAreas(const Clip& clip, std::vector<platform::Camera::Outline>& outlines) {
    constexpr std::uint32_t kRoomy = 0x00FF00;
    constexpr std::uint32_t kTooSmall = 0xFF0000;
    // Ends the walk here, so the children of a hidden clip get no outline either.
    if (!clip.visible) return;
    if (clip.symbol().hitArea && !display::shownBounds(clip).empty()) {
        const display::Rect box = display::tapBounds(clip);
        // The shorter side decides, so a wide but low area is red too.
        outlines.push_back({box, std::min(box.width, box.height) < display::kFinger ? kTooSmall : kRoomy});
    }
    for (const auto& child : clip.children()) outlineHitAreas(*child, outlines);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string sceneName;
    std::filesystem::path file;

    std::vector<std::string> settings;
    std::string overlay;
    bool hits = false;

    CLI::App options("Draws a baked scene into a PNG file.");
    options.add_option("scene", sceneName, "Such as kelvorn/f7")->required();
    options.add_option("file", file, "The picture to write")->required();
    options.add_option("settings", settings, "clip=frame, clip=hide or clip=show")->delimiter(',');
    options.add_option("--over", overlay, "Another scene to draw on top");

    options.add_flag("--hits", hits, "Outline the hit areas; red ones are too small for a finger");
    // Returns from main at once when the arguments do not parse or only help was asked for.
    CLI11_PARSE(options, argc, argv);

    platform::ArtFolder art(platform::ArtFolder::Keep::Always);
    display::Stage stage(art);
    Clip& scene = stage.root().addScene(sceneName);
    if (!overlay.empty()) stage.root().addScene(overlay);
    // Settings apply from left to right, so a later one for the same clip wins. They reach only
    // the scene, not the overlay.
    for (const std::string& setting : settings) pose(scene, setting);

    std::vector<platform::Camera::Outline> outlines;
    // Has to follow the posing, which decides what is visible. It starts at the root and so takes
    // in the overlay as well.
    if (hits) outlineHitAreas(stage.root(), outlines);
    platform::Camera(art.path()).shoot(display::drawList(stage), file, outlines);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
