/*
 * Answers where clips are and what a point touches. Boxes are gathered by mapping every part to
 * the stage, while point tests go the other way and take the point down through inverted matrices
 * into each clip's own coordinates. Taps, overlaps and the draw list's bounds all rest on these
 * two walks.
 */
#include "display/hit_test.h"

namespace display {
namespace {

/// Text is measured only where it is drawn; for taps and layout, one em square stands in for it.
Rect textBox(const TextStyle& style) {
    // The text's origin is on its bottom edge: size 20 with anchor 0.5 gives x from -10 to 10 and
    // y from -20 to 0.
    return {-style.anchor * style.size, -style.size, style.size, style.size};
}

Rect boundsUnder(const Clip& clip, const Matrix& toStage) {
    const Symbol& symbol = clip.symbol();
    Rect box;
    if (symbol.picture) box = toStage.map(symbol.picture->box);
    if (symbol.text) box = toStage.map(textBox(*symbol.text));
    if (symbol.hitArea) box = box.united(toStage.map(*symbol.hitArea));
    for (const auto& child : clip.children()) {
        if (child->visible) box = box.united(boundsUnder(*child, toStage * child->toParent()));
    }
    // The window cuts the finished union, so children can't extend the box beyond the mask.
    return symbol.window ? box.intersected(toStage.map(*symbol.window)) : box;
}

Point fromParent(const Clip& clip, Point point) { return clip.toParent().inverted().map(point); }

bool coversLocal(const Clip& clip, Point point) {
    const Symbol& symbol = clip.symbol();
    // A hit area alone decides: window, picture and children are not consulted, and a point may
    // count where nothing is painted.
    if (symbol.hitArea) return symbol.hitArea->contains(point);
    if (symbol.window && !symbol.window->contains(point)) return false;
    if (symbol.picture) return symbol.picture->covers(point);
    if (symbol.text) return textBox(*symbol.text).contains(point);
    return std::ranges::any_of(clip.children(), [&](const auto& child) {
        return child->visible && !child->symbol().inert && coversLocal(*child, fromParent(*child, point));
    });
}

}  // namespace

Rect bounds(const Clip& clip) { return boundsUnder(clip, clip.toStage()); }

Rect tapBounds(const Clip& clip) {
    return clip.symbol().hitArea ? clip.toStage().map(*clip.symbol().hitArea) : bounds(clip);
}

bool boxesOverlap(const Clip& a, const Clip& b) { return bounds(a).overlaps(bounds(b)); }

bool covers(const Clip& clip, Point point) { return coversLocal(clip, clip.toStage().inverted().map(point)); }

// Tests the centre of each whole stage unit in the shared box, so a box starting at 10.3 is
// sampled from 10.5. The work grows with the shared area, and an overlap thinner than the grid can
// go unnoticed.
bool shapesOverlap(const Clip& a, const Clip& b) {
    const Rect shared = bounds(a).intersected(bounds(b));
    if (shared.empty()) return false;
    const Matrix toA = a.toStage().inverted();
    const Matrix toB = b.toStage().inverted();
    for (int row = 0; row < shared.height; ++row) {
        for (int column = 0; column < shared.width; ++column) {
            const Point point{std::floor(shared.x) + column + 0.5, std::floor(shared.y) + row + 0.5};
            if (coversLocal(a, toA.map(point)) && coversLocal(b, toB.map(point))) return true;
        }
    }
    return false;
}

// The point comes in the parent's coordinates, which for the root are the stage's. A clip that
// neither listens nor is solid lets the tap through to what lies behind, though its children may
// still take it.
Clip* tapTarget(Clip& root, Point point) {
    const Symbol& symbol = root.symbol();
    const bool takesTaps = root.mouseEnabled && (symbol.solid || root.listens());
    const bool asksChildren = root.mouseChildren && !root.children().empty();
    if (!root.visible || symbol.inert || (!takesTaps && !asksChildren)) return nullptr;

    const Point local = fromParent(root, point);
    if (asksChildren && (!symbol.window || symbol.window->contains(local))) {
        // Children are asked from the top down and before the clip itself, so the innermost target
        // wins.
        for (std::size_t depth = root.children().size(); depth-- > 0;) {
            if (Clip* target = tapTarget(*root.children()[depth], local)) return target;
        }
    }
    return takesTaps && coversLocal(root, local) ? &root : nullptr;
}

Rect shownBounds(const Clip& clip) {
    Rect box = bounds(clip).intersected(kStageRect);
    // Hiding, zero opacity or a mask anywhere up the tree affects this clip, so all ancestors are
    // checked.
    for (const Clip* each = &clip; each; each = each->parent()) {
        if (!each->visible || each->opacity() <= 0) return {};
        if (const auto& window = each->symbol().window) box = box.intersected(each->toStage().map(*window));
    }
    return box;
}

}  // namespace display
