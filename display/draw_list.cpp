/*
 * Flattens the visible clip tree into a back-to-front list. collect() walks down from the root,
 * handing each child a copy of the inherited transform, opacity, glow and window, so siblings
 * can't affect one another.
 */
#include "display/draw_list.h"

#include "display/hit_test.h"

namespace display {
namespace {

constexpr double kPressedScale = 0.93;

bool hidesAllBehind(const DrawItem& item, const Rect& box) {
    // map() yields a bounding box, which would overstate what a turned picture covers.
    const bool upright = item.toStage.b == 0 && item.toStage.c == 0;
    return item.picture->opaque && upright && item.alpha >= 1 && box.intersected(item.window) == kStageRect;
}

// Shrinks the button about the centre of its tap area: a point 100 units from the centre moves to
// 93. The factor is applied in stage coordinates, and the children inherit it.
void dip(const Clip& button, DrawItem& item) {
    const Point centre = tapBounds(button).centre();
    item.toStage = Matrix::translation(centre) * Matrix::scaling(kPressedScale, kPressedScale) *
                   Matrix::translation(centre * -1) * item.toStage;
    item.pressed = true;
}

/// `item` carries what the clip inherits from its ancestors.
void collect(const Clip& clip, DrawItem item, const Pointer& pointer, DrawList& list) {
    item.alpha *= clip.opacity();
    if (!clip.visible || item.alpha <= 0) return;

    const Symbol& symbol = clip.symbol();
    item.toStage = item.toStage * clip.toParent();
    item.glow = item.glow || clip.glow;
    if (symbol.button && pointer.pressed() == &clip) dip(clip, item);
    if (symbol.window) item.window = item.window.intersected(item.toStage.map(*symbol.window));

    if (symbol.picture) {
        item.picture = &*symbol.picture;
        const Rect box = item.toStage.map(item.picture->box);
        if (item.picture->texture.empty() || !box.overlaps(item.window)) return;
        // Whatever is already listed lies further back, so a picture that fills the stage makes it
        // needless.
        if (hidesAllBehind(item, box)) list.clear();
        list.push_back(item);
    } else if (symbol.text) {
        item.style = &*symbol.text;
        item.text = clip.text;
        item.caret = pointer.focus() == &clip;
        // An empty text field is listed only for its caret.
        if (!shownBounds(clip).empty() && (item.caret || !item.text.empty())) list.push_back(item);
    } else {
        for (const auto& child : clip.children()) collect(*child, item, pointer, list);
    }
}

}  // namespace

DrawList drawList(const Stage& stage) {
    DrawList list;
    collect(stage.root(), {}, stage.pointer(), list);
    return list;
}

}  // namespace display
