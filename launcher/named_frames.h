#pragma once

#include <array>

namespace launcher {

/// A frame that the launcher's code names on one of its clips. Every one of them is in kNamedFrames, which a
/// test holds to the baked art, so that a redrawn animation that has lost the frame fails there.
struct NamedFrame {
    const char* clip;  ///< Its path from the launcher's timeline; empty for that timeline itself.
    int number;
};

// The launcher's own timeline, and its intro.
inline constexpr NamedFrame kTitleFrame{"", 2};
inline constexpr NamedFrame kSecondPageFrame{"", 3};
inline constexpr NamedFrame kIntroEnd{"intro", 254};

// The loader and its loading animation.
inline constexpr NamedFrame kLoaderIdle{"red2", 1};
inline constexpr NamedFrame kLoaderRequest{"red2", 2};
inline constexpr NamedFrame kLoaderDone{"red2", 3};
inline constexpr NamedFrame kLoaderShowing{"red2", 4};
inline constexpr NamedFrame kLoadingResumes{"red2.load_mc", 200};
inline constexpr NamedFrame kLoadingWaitsForForeground{"red2.load_mc", 201};
inline constexpr NamedFrame kLoadingShowsAd{"red2.load_mc", 204};
inline constexpr NamedFrame kLoadingEnd{"red2.load_mc", 219};

// The running ad break.
inline constexpr NamedFrame kFirstFreezable{"nMc.ins", 2};
inline constexpr NamedFrame kLastFreezable{"nMc.ins", 88};
inline constexpr NamedFrame kBreakShowsVideo{"nMc.ins", 97};
inline constexpr NamedFrame kBreakEnd{"nMc.ins", 100};

inline constexpr std::array kNamedFrames{
    kTitleFrame,     kSecondPageFrame, kIntroEnd,
    kLoaderIdle,     kLoaderRequest,   kLoaderDone,
    kLoaderShowing,  kLoadingResumes,  kLoadingWaitsForForeground,
    kLoadingShowsAd, kLoadingEnd,      kFirstFreezable,
    kLastFreezable,  kBreakShowsVideo, kBreakEnd,
};

}  // namespace launcher
