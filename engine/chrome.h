#pragma once

#include <array>
#include <string>

#include "engine/description.h"
#include "launcher/named_clips.h"

/// The clips that the engine finds by name in every game's own timeline, whichever page or scene it shows:
/// the engine looks them up by these names alone, and a test holds each game's art to them.
namespace engine::chrome {

/// The pages of a game, as flags of the controls that show on them.
enum Page : unsigned { kPlay = 1, kInstructions = 2, kScenes = 4, kEnd = 8 };

struct Control {
    const char* clip;
    unsigned pages;
};
inline constexpr const char* kStripPanel = "pannals";
inline constexpr const char* kPauseButton = "pause_btn";
inline constexpr const char* kScoreboard = "scoreboard";
inline constexpr const char* kScore = "total_txt";
/// With those that the launcher wires, in launcher::kGameControls.
inline constexpr std::array<Control, 13> kControls{{
    {launcher::kPlayButton, kPlay},
    {launcher::kContinueButton, kPlay},
    {launcher::kNextPageButton, kInstructions},
    {kStripPanel, kScenes},
    {launcher::kHintButton, kScenes},
    {kPauseButton, kScenes},
    {kScoreboard, kEnd},
    {kScore, kEnd},
    {launcher::kAgainButton, kEnd},
    {launcher::kNextGameButton, kEnd},
    {launcher::kMoreButton, kPlay | kEnd},
    {launcher::kRateButton, kPlay | kScenes | kEnd},
    {launcher::kHomeButton, kPlay | kScenes | kEnd},
}};

struct Arrow {
    const char* clip;
    std::string Scene::*way;
};
inline constexpr std::array<Arrow, 4> kArrows{{
    {"Right_btn", &Scene::right},
    {"Left_btn", &Scene::left},
    {"Up_btn", &Scene::up},
    {"Down_btn", &Scene::down},
}};

inline constexpr const char* kScene = "scene";  ///< On each scene's frame, the scene's own clip.
inline constexpr const char* kPauseCover = "pauseBg";
inline constexpr const char* kDragCopy = "called";  ///< A frame for each item, numbered as the item.
/// The marks that bound the area within which a drag goes on: its left; its right and top; its bottom.
inline constexpr std::array<const char*, 3> kDragBounds{"v1", "v2", launcher::kDragBottom};

/// The strip holds an icon "md<item>" for every item, and the slots "nn<index>" on which icons lie.
inline constexpr const char* kStrip = "pannals.content";  // In kStripPanel.
inline constexpr const char* kStripUp = "pannals.Up_Arr";
inline constexpr const char* kStripDown = "pannals.Down_Arr";
/// In a stack's icon: its count's box, and the count.
inline constexpr const char* kCountBox = "txt";
inline constexpr const char* kCount = "txt.stext";

inline std::string icon(int item) { return "md" + std::to_string(item); }
inline std::string slot(std::size_t index) { return "nn" + std::to_string(index); }

}  // namespace engine::chrome
