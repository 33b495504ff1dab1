#pragma once

#include "display/clip.h"
#include "platform/device.h"

namespace launcher {

// The frames and labels that every game's timeline has.
inline constexpr int kPlayPageFrame = 2;
inline constexpr int kFirstSceneFrame = 4;
inline constexpr const char* kPlayPage = "playpage";
inline constexpr const char* kInstructionsPage = "instrcutionpage";
inline constexpr const char* kFirstScene = "main";
inline constexpr const char* kEndPage = "finalpages";

/// The frame of `loadbtn` on which there is something to continue.
inline constexpr int kContinueOffered = 2;
inline constexpr double kSecondsBetweenAdBreaks = 480;

/// What the launcher requires of a game. Besides this, a game holds for its whole life the controls
/// `again_btn`, `next_btns`, `rateBtn`, `hm_btn`, `hint`, `more_btn`, `loadbtn` and, if it likes,
/// `nxt_level`, and the marker `v3`. It neither starts play nor keeps score itself. The launcher hides
/// `nxt_level` where no game follows the slot's.
class HostedGame : public display::Clip {
public:
    using Clip::Clip;

    bool gametimeStart = false;  ///< Play is running.
    bool gameStatus = false;     ///< The game is finished.
    double timeCnt = 0;          ///< Seconds to the next ad break.
    int score = 0;
    display::Timer tInt{};  ///< The launcher's ad countdown.
    display::Timer gid{};   ///< The launcher's score tick.

    /// Writes and flushes the game's record, if there is a game in progress.
    virtual void saveFun() = 0;
};

/// What a game is given.
struct Host {
    display::Stage& stage;
    platform::Sound& sound;
    platform::Storage& storage;
    /// To be called on each page and on the first scene, so that the launcher wires its controls.
    display::Action ButtonClickFun;
};

/// One entry of the menu.
struct GameSlot {
    std::function<std::unique_ptr<HostedGame>(const Host&)> create;  ///< Empty if the slot holds no game.
    std::string walkthrough;                                         ///< Its page's name on the web site.
};

/// By menu slot; entry 0 is empty.
using GameList = std::vector<GameSlot>;

}  // namespace launcher
