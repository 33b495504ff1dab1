// The detector. Anywhere it is dragged enlarged; in the shaft it trails the pointer and finds the diamond.
#include "display/hit_test.h"
#include "display/stage.h"
#include "engine/chrome.h"
#include "games/kelvorn/quarn4.h"

namespace kelvorn {
namespace {

constexpr double kEnlarged = 3;
constexpr double kCatchUp = 0.4;  ///< The share of the way to the pointer that it covers each frame.

/// The drag copy's picture of the detector, and its frames.
constexpr const char* kDetectorLook = "md26";
enum Look { Off = 1, Searching, Found };

// The shaft, where the diamond lies hidden, and the close-up's marks that show it found.
constexpr SceneClip kDiamondArea{"f1", "Diamondhit"};
constexpr SceneClip kDiamond{"f1", "box1.diamond"};
constexpr SceneClip kSeekMark{"f1", "box1.seek"};

}  // namespace

void Quarn4::describeDetector() {
    description.sceneClips.insert(description.sceneClips.end(), {kDiamondArea, kDiamond, kSeekMark});
    description.timelineClips.push_back({.path = std::string(engine::chrome::kDragCopy) + "." + kDetectorLook,
                                         .frames = {Off, Searching, Found}});
}

void Quarn4::switchDetectorOn() {
    flights.called().scale = kEnlarged;
    flights.called()[kDetectorLook].gotoAndStop(Searching);
    if (currentLabel() != kDiamondArea.scene) return;

    hand.leaveCopyToGame();
    stage().pointer().hide(*this);
    s.EnterDone.set();
    sweep_ = everyFrame([this] { EnterFun(); });
}

void Quarn4::EnterFun() {
    Clip& copy = flights.called();
    const Point next = copy.position + (stage().pointer().position() - copy.position) * kCatchUp;
    if (next != copy.position)
        copy.tween({.duration = display::kFrameTime, .to = next, .ease = Ease::Linear});

    const bool found = display::covers(scene()[kDiamondArea.path], next);
    copy[kDetectorLook].gotoAndStop(found ? Found : Searching);
    if (found) {
        s.DiamondFind.set();
        scene()[kDiamond.path].visible = true;
        scene()[kSeekMark.path].visible = false;
    }
}

void Quarn4::switchDetectorOff() {
    flights.called().scale = 1;
    flights.called()[kDetectorLook].gotoAndStop(Off);
    s.EnterDone.clear();
    cancel(sweep_);
}

}  // namespace kelvorn
