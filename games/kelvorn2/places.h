#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "games/kelvorn2/numbers.h"

// Where things are: the room of each zoom spot, and the examine window's frame for each view.
namespace kelvorn2 {

struct SpotRange {
    int first;
    int last;

    bool holds(int number) const { return first <= number && number <= last; }
};

struct Room {
    const char* label;
    const char* container;  ///< The clip that holds its spots and loose items.
    SpotRange main;
    SpotRange extra;
};

inline constexpr Room kCourt{"main", "Clip1", {1, 6}, {31, 33}};
inline constexpr Room kGarden{"f1", "Clip2", {7, 14}, {34, 35}};
inline constexpr Room kHall{"f2", "Clip3", {15, 21}, {28, 30}};
inline constexpr Room kThroneRoom{"f3", "Clip4", {22, 27}, {36, 37}};
inline constexpr std::array kRooms{kCourt, kGarden, kHall, kThroneRoom};

inline const Room& roomOf(spot::Number number) {
    return *std::ranges::find_if(
        kRooms, [number](const Room& room) { return room.main.holds(number) || room.extra.holds(number); });
}

/// The spot's path from its scene.
inline std::string pathOf(spot::Number number) {
    return std::string(roomOf(number).container) + ".mv" + std::to_string(number);
}

/// The child of a spot that holds its close-up's content, which exists only while the spot is open.
inline constexpr const char* kCloseUp = "dd";

/// The path of its close-up's content.
inline std::string contentOf(spot::Number number) { return pathOf(number) + "." + kCloseUp; }

struct View {
    int frame;
    const char* clip;
};

inline constexpr View kSackView{2, "kClip"};
inline constexpr View kEyeView{3, "fClip"};
inline constexpr View kCasketView{4, "bClip"};
inline constexpr View kBottleView{5, "rClip"};
inline constexpr View kScrollView{6, "scroll"};
inline constexpr View kSlateView{7, "slate"};

}  // namespace kelvorn2
