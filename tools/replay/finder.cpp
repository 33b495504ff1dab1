#include "tools/replay/finder.h"

#include <fmt/format.h>

#include "display/hit_test.h"
#include "tools/replay/route.h"

namespace replay {

using display::Rect;

namespace {

void collect(Clip& clip, std::vector<Clip*>& clips) {
    clips.push_back(&clip);
    for (const auto& child : clip.children()) collect(*child, clips);
}

/// The depths from the root down, which order clips from the back to the front.
std::vector<int> stacking(const Clip& clip) {
    std::vector<int> depths = clip.parent() ? stacking(*clip.parent()) : std::vector<int>{};
    depths.push_back(clip.depth());
    return depths;
}

/// Points all over the visible part of its tap area, the nearest to the middle first.
std::vector<Point> samplesOf(const Clip& clip) {
    constexpr int kRings = 7;
    const Rect box = display::tapBounds(clip).intersected(display::shownBounds(clip));
    std::vector<Point> points;
    for (int ring = 0; ring <= kRings && !box.empty(); ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                points.push_back(box.centre() +
                                 Point{column * box.width, row * box.height} * (1.0 / (2 * kRings + 1)));
            }
        }
    }
    return points;
}

bool takesTaps(const Clip& clip) { return clip.listens() || clip.symbol().solid; }

/// What keeps every press from the clip wherever it is pressed, if anything: a clip that it lies in which
/// takes no taps for its children, or its own input off.
std::optional<std::string> lockOf(const Clip& clip) {
    for (const Clip* each = clip.parent(); each; each = each->parent()) {
        if (!each->mouseChildren) return each->path() + " takes no taps for its children";
    }
    if (takesTaps(clip) && !clip.mouseEnabled) return clip.path() + " takes no taps of its own";
    return std::nullopt;
}

/// Whether a press that goes to the taker reaches the clip. One that takes taps has to take it itself, or
/// through a child that does not listen; a picture lets it through to what it is part of or lies on, unless
/// its input is locked.
bool reaches(const Clip* taker, const Clip& clip) {
    if (taker == &clip) return true;
    if (taker && isInside(*taker, clip)) return !(clip.listens() && taker->listens());
    if (takesTaps(clip)) return false;
    if (taker && isInside(clip, *taker)) return true;
    if (lockOf(clip)) return false;
    return !taker || stacking(*taker) < stacking(clip);
}

void requireNoOverlap(Clip& root, Clip& clip, Point point) {
    clip.mouseEnabled = false;
    const Clip* beneath = display::tapTarget(root, point);
    clip.mouseEnabled = true;
    if (beneath && beneath->listens() && !isInside(clip, *beneath) && !isInside(*beneath, clip)) {
        throw Failure(fmt::format("the tap areas of {} and {} overlap at {:.0f} {:.0f}", clip.path(),
                                  beneath->path(), point.x, point.y));
    }
}

}  // namespace

std::vector<Clip*> allClips(Clip& root) {
    std::vector<Clip*> clips;
    collect(root, clips);
    return clips;
}

bool isShown(const Clip& clip) { return !display::shownBounds(clip).empty(); }

bool isInside(const Clip& clip, const Clip& ancestor) {
    return clip.parent() && (clip.parent() == &ancestor || isInside(*clip.parent(), ancestor));
}

Clip* findClip(Clip& root, const std::string& name) {
    const std::string last = name.substr(name.rfind('.') + 1);
    Clip* best = nullptr;
    std::pair<bool, bool> bestRank;
    for (Clip* clip : allClips(root)) {
        if (clip->name() != last || !("." + clip->path()).ends_with("." + name)) continue;
        const std::pair rank{isShown(*clip), clip->listens()};
        if (best && rank < bestRank) continue;
        best = clip;
        bestRank = rank;
    }
    return best;
}

std::optional<Point> reachablePoint(Clip& root, Clip& clip) {
    for (const Point point : samplesOf(clip)) {
        if (display::covers(clip, point) && reaches(display::tapTarget(root, point), clip)) return point;
    }
    return std::nullopt;
}

std::string whoTakesThePress(Clip& root, const Clip& clip) {
    const Clip* taker = display::tapTarget(root, display::tapBounds(clip).centre());
    const bool above = taker && (isInside(*taker, clip) || stacking(*taker) > stacking(clip));
    std::string found = !taker  ? "nothing taking the press"
                        : above ? taker->path() + " in the way"
                                : taker->path() + " beneath it taking the press";
    if (const std::optional<std::string> lock = lockOf(clip)) found += ", since " + *lock;
    return found;
}

void requireFingerSized(const Clip& clip) {
    constexpr double kRounding = 0.01;
    const Rect box = display::tapBounds(clip);
    if (std::min(box.width, box.height) + kRounding < display::kFinger) {
        throw Failure(fmt::format("expected {} to fit a finger, found a hit area of {:.0f} x {:.0f}",
                                  clip.path(), box.width, box.height));
    }
}

void auditTapAreas(Clip& root) {
    for (Clip* clip : allClips(root)) {
        if (!clip->listens()) continue;
        for (const Point point : samplesOf(*clip)) {
            if (display::tapTarget(root, point) != clip) continue;
            requireFingerSized(*clip);
            requireNoOverlap(root, *clip, point);
        }
    }
}

void auditAdCloseAreas(Clip& root) {
    constexpr double kStep = 4;
    Clip* shownClose = findClip(root, "ad_close");
    if (shownClose && isShown(*shownClose)) return;  // Then the ad itself takes every tap.
    for (const char* ad : {"platform/interstitial", "platform/video"}) {
        Clip& placed = root.addScene(ad);
        const Rect area = display::tapBounds(placed["ad_close"]);
        placed.remove();
        for (double y = area.y + kStep / 2; y < area.bottom(); y += kStep) {
            for (double x = area.x + kStep / 2; x < area.right(); x += kStep) {
                const Clip* taker = display::tapTarget(root, {x, y});
                if (!taker || !taker->listens()) continue;
                throw Failure(fmt::format("the close button of {} lies over {} at {:.0f} {:.0f}", ad,
                                          taker->path(), x, y));
            }
        }
    }
}

}  // namespace replay
