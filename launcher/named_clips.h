#pragma once

#include <array>
#include <string>
#include <string_view>

namespace launcher {

// The clips that the launcher's code finds by name. Each of them is in kLauncherClips, on the launcher's own
// timeline, or in kGameControls, on every hosted game's, which a test holds to the baked art.

// Controls that the launcher's pages and every game's pages both have.
inline constexpr const char* kPlayButton = "play_btn";
inline constexpr const char* kNextPageButton = "next_btns";
inline constexpr const char* kMoreButton = "more_btn";
inline constexpr const char* kRateButton = "rateBtn";

// The launcher's own.
inline constexpr const char* kIntro = "intro";
inline constexpr const char* kPrivacyButton = "privacy";
inline constexpr const char* kMenu = "lmc";  ///< A frame for each game; its arrows step through them.
inline constexpr const char* kMenuNext = "lmc.n1";
inline constexpr const char* kMenuBack = "lmc.n2";
inline std::string menuEntry(int slot) { return "lmc.m" + std::to_string(slot); }  ///< On the slot's page.
inline constexpr const char* kLoader = "red2";  ///< The loading page; see the loader's frames.
inline constexpr const char* kLoading = "red2.load_mc";
inline constexpr const char* kGameHolder = "red";  ///< Where a hosted game is put.
inline constexpr const char* kBackdrop = "black";  ///< Frame 2 while a game is hosted.
inline constexpr const char* kLoaderText = "txt";
inline constexpr const char* kLeaveDialog = "HomeMc";
inline constexpr const char* kLeaveYes = "HomeMc.hmeYesBtn";
inline constexpr const char* kLeaveNo = "HomeMc.hmeNoBtn";
inline constexpr const char* kHintOffer = "watch_vid";
inline constexpr const char* kHintWatch = "watch_vid.vid_Btn";
inline constexpr const char* kHintDecline = "watch_vid.vidNo_Btn";
inline constexpr const char* kOfflineNotice = "popUp";
inline constexpr const char* kOfflineNoticeOk = "popUp.okBtn";
inline constexpr const char* kFaultNotice = "popUp1";  ///< "Something went wrong".

inline constexpr const char* kFaultNoticeOk = "popUp1.okBtn";
inline constexpr const char* kAdBreakHolder = "nMc";  ///< Its labels: kAdBreakShown, kAdBreakOver.
inline constexpr const char* kAdBreakShown = "adv";
inline constexpr const char* kAdBreakOver = "ends";
inline constexpr const char* kAdBreak = "nMc.ins";  ///< See the ad break's frames.

inline constexpr std::array kLauncherClips{
    kPlayButton,    kNextPageButton, kMoreButton,    kRateButton,      kIntro,       kPrivacyButton,
    kMenu,          kMenuNext,       kMenuBack,      kLoader,          kLoading,     kGameHolder,
    kBackdrop,      kLoaderText,     kLeaveDialog,   kLeaveYes,        kLeaveNo,     kHintOffer,
    kHintWatch,     kHintDecline,    kOfflineNotice, kOfflineNoticeOk, kFaultNotice, kFaultNoticeOk,
    kAdBreakHolder, kAdBreak,
};

// The app's own keyboard, a scene of its own: a key for each capital letter, named as the letter, and two
// more.
inline constexpr const char* kKeyboardScene = "launcher/keyboard";
inline constexpr const char* kKeys = "keyboard";
inline constexpr const char* kEraseKey = "erase";
inline constexpr const char* kDoneKey = "done";
inline constexpr std::string_view kLetterKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// On a hosted game's timeline.
inline constexpr const char* kAgainButton = "again_btn";
inline constexpr const char* kHintButton = "hint";
inline constexpr const char* kContinueButton = "loadbtn";  ///< On frame kContinueOffered when it offers one.
inline constexpr const char* kNextGameButton = "nxt_level";  ///< Only where a game follows.
inline constexpr const char* kHomeButton = "hm_btn";
inline constexpr const char* kDragBottom =
    "v3";  ///< A drag ends below it, which the launcher pins above the banner.

inline constexpr std::array kGameControls{
    kPlayButton, kNextPageButton, kMoreButton, kRateButton, kAgainButton,
    kHintButton, kContinueButton, kHomeButton, kDragBottom,
};

}  // namespace launcher
