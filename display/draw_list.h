#pragma once

#include <vector>

#include "display/stage.h"

namespace display {

/// One picture or line of text, ready to be drawn.
struct DrawItem {
    const Picture* picture = nullptr;
    const TextStyle* style = nullptr;
    std::string text;
    bool caret = false;
    Matrix toStage;
    Rect window = kStageRect;
    double alpha = 1;
    bool glow = false;
    bool pressed = false;

    bool operator==(const DrawItem&) const = default;
};

/// Back to front. It points into the clips' symbols, so an old list is only good for comparing.
/// Two equal lists look the same, which is how a still scene avoids being redrawn.
using DrawList = std::vector<DrawItem>;

/// What the stage shows now, without whatever is off stage or behind an opaque full picture.
DrawList drawList(const Stage& stage);

}  // namespace display
