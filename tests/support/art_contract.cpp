/*
 * Walks a game's description and looks up each name in the symbol tree, collecting a line of text
 * for each miss instead of stopping. checkGame drives it: it checks the fixed controls, then the
 * scenes, then the examine views, and last the drop rules and scene clips, which need the places
 * found before. All lookups end in checkFrame or checkChild, which note the problem themselves and
 * return nothing, so callers just skip what depended on the missing name. Problems add up in one
 * list over the life of the object.
 */
#include "tests/support/art_contract.h"

#include <fmt/format.h>

#include "engine/chrome.h"

using display::Frame;
using display::Symbol;

namespace {

std::string describe(const Frame& frame) {
    return frame.label.empty() ? std::to_string(frame.number) : "'" + frame.label + "'";
}

// A label is tried first, and a number counts only if the label is empty. A symbol with 0 frames
// counts as having one: number 1 is found there, number 2 is not.
std::optional<int> frameNumber(const Symbol& symbol, const Frame& frame) {
    if (const auto found = symbol.labels.find(frame.label); found != symbol.labels.end())
        return found->second;
    if (frame.label.empty() && frame.number >= 1 && frame.number <= std::max(symbol.frames, 1))
        return frame.number;
    return std::nullopt;
}

}  // namespace

// A child that only refers to a scene is swapped for that scene's symbol. The shared pointer is
// stored so that the reference stays valid as long as this object; growth of the vector moves the
// pointers, not the symbols.
const Symbol& ArtContract::resolved(const Symbol& symbol) {
    if (symbol.scene.empty()) return symbol;
    return *scenes_.emplace_back(art_.scene(symbol.scene));
}

// As Clip::find does: unnamed children are looked through, and a child without a timeline of its own
// follows the frame of the one it lies in. A child with one starts on its frame 1.
std::optional<ArtContract::Place> ArtContract::child(Place from, std::string_view name, bool anyFrame) {
    for (const Symbol& each : from.symbol->children) {
        // Presence and name are read from the child as placed, while frames and children come from
        // the resolved symbol.
        if (!anyFrame && !each.presentOn(from.frame)) continue;
        const Symbol& symbol = resolved(each);
        // With the parent on frame 5, a child with 0 frames is looked at on frame 5, and one with
        // 12 frames on its frame 1.
        const Place place{&symbol, symbol.frames > 0 ? 1 : from.frame};
        if (each.name == name) return place;
        // A named child that does not match hides what is inside it; only unnamed ones are
        // searched, depth first, and the first match wins.
        if (!each.name.empty()) continue;
        if (auto inside = child(place, name, anyFrame)) return inside;
    }
    return std::nullopt;
}

std::optional<int> ArtContract::checkFrame(const Symbol& symbol, const Frame& frame,
                                           const std::string& where) {
    const auto number = frameNumber(symbol, frame);
    if (!number) {
        problems_.push_back(fmt::format("{} has no frame {} (it has {} frames)", where, describe(frame),
                                        std::max(symbol.frames, 1)));
    }
    return number;
}

// Walks a dotted path one name at a time: "a.b" looks for "a" in `from`, then for "b" in what was
// found. A failure adds exactly one problem, which gives the whole path and the starting frame,
// whichever part was missing. checkRule relies on that count.
std::optional<ArtContract::Place> ArtContract::checkChild(Place from, const std::string& path,
                                                          const std::string& where, bool anyFrame) {
    Place place = from;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        // For the last part `dot` is npos, and the huge length is cut to the end of the path by
        // substr.
        const auto found = child(place, std::string_view(path).substr(start, dot - start), anyFrame);
        if (!found) {
            problems_.push_back(
                anyFrame ? fmt::format("{} has no child '{}'", where, path)
                         : fmt::format("{} has no child '{}' on frame {}", where, path, from.frame));
            return std::nullopt;
        }
        place = *found;
        if (dot == std::string::npos) return place;
        start = dot + 1;
    }
}

// Recurses into the content bound to each child. Frame names are checked for a mirror too, but of
// the child names a mirror needs only those marked as mirrored.
void ArtContract::checkContent(const engine::Content& content, Place place, const std::string& where,
                               bool asMirror) {
    for (const engine::ArtName& name : content.names()) {
        switch (name.kind) {
        case engine::ArtName::frame: checkFrame(*place.symbol, name.on, where); break;
        case engine::ArtName::scene:
            // The timeline is known only while checkGame runs; in a direct call, names that lead
            // to scenes are passed over.
            if (timeline_) checkFrame(*timeline_, name.path, where + ", leading to a scene,");
            break;
        case engine::ArtName::child:
        case engine::ArtName::mirror: {
            const auto frame = frameNumber(*place.symbol, name.on);
            if (!frame || (asMirror && !name.mirrored)) break;  // A missing frame is noted where it is named.
            // A symbol without frames of its own has its children follow the frame it inherited,
            // so `name.on` picks the frame only where there is a timeline.
            const int on = place.symbol->frames > 0 ? *frame : place.frame;
            const auto found = checkChild({place.symbol, on}, name.path, where);
            // A child with 0 frames counts as 1, so it passes if code names frame 1 and fails if
            // it names frame 3.
            if (found && std::max(found->symbol->frames, 1) < name.frames) {
                problems_.push_back(fmt::format("{}.{} has {} frames, and code names frame {}", where,
                                                name.path, std::max(found->symbol->frames, 1), name.frames));
            }
            if (found && name.content) {
                // Once inside a mirror, everything below is checked as a mirror as well.
                checkContent(*name.content, *found, where + "." + name.path,
                             asMirror || name.kind == engine::ArtName::mirror);
            }
        }
        }
    }
}

void ArtContract::checkGame(const engine::Description& description, const Symbol& timeline) {
    // Lets checkContent check names that lead to scenes. It is cleared at the end, since the
    // symbol belongs to the caller.
    timeline_ = &timeline;
    const engine::Handling& handling = description.handling;
    const Place game{&timeline, 1};
    checkChrome(description, game);

    // Holds only the scenes whose frame and "scene" child were both found. The drop rules and
    // scene clips below look their scenes up here, so this loop has to run first.
    std::map<std::string, Place> scenes;
    for (const engine::Scene& scene : description.scenes) {
        const std::string where = "scene '" + scene.label + "'";
        const auto frame = checkFrame(timeline, scene.label, "the game's timeline");
        if (!frame) continue;
        const auto place = checkChild({&timeline, *frame}, "scene", where);
        if (!place) continue;
        scenes[scene.label] = *place;
        checkContent(scene.content, *place, where);
        for (const std::string* way : {&scene.left, &scene.right, &scene.up, &scene.down}) {
            if (!way->empty())
                checkFrame(timeline, *way, where + "'s arrows lead to the game's timeline, which");
        }
        if (!scene.closesSpots.empty()) checkChild(*place, scene.closesSpots, where);
        for (const engine::Spot& spot : scene.spots) {
            const auto found = checkChild(*place, spot.clip, where);
            if (!found) continue;
            const std::string spotWhere = where + "." + spot.clip;
            checkFrame(*found->symbol, spot.opensAt, spotWhere);
            checkContent(spot.content, *found, spotWhere);
        }
    }

    const engine::Examining& examining = description.examining;
    // Stays empty both when the game names no panel and when the panel is missing; the views below
    // tell the two apart by the name.
    std::optional<Place> panel;
    if (!examining.panel.empty()) panel = checkChild(game, examining.panel, "the game", /*anyFrame=*/true);
    if (!examining.closeButton.empty())
        checkChild(game, examining.closeButton, "the game", /*anyFrame=*/true);
    for (const engine::ExamineView& view : examining.views) {
        const std::string where = fmt::format("the examine view of item {}", view.item);
        std::optional<Place> place;
        // Without a panel, a view is a frame of the game's timeline with its art in the "scene"
        // child. With one, it is a frame of the panel. If the named panel is missing, neither
        // branch runs, and that one problem stands for all views.
        if (examining.panel.empty()) {
            const auto frame = checkFrame(timeline, view.view, where + " is on the game's timeline, which");
            if (frame) place = checkChild({&timeline, *frame}, "scene", where);
        } else if (panel) {
            const auto frame = checkFrame(*panel->symbol, view.view, "'" + examining.panel + "'");
            if (frame) place = Place{panel->symbol, *frame};
        }
        if (!place || view.clip.empty()) continue;
        if (const auto found = checkChild(*place, view.clip, where))
            checkContent(view.content, *found, where + " '" + view.clip + "'");
    }

    for (const engine::DropRule& rule : description.rules) checkRule(rule, handling, panel, scenes);
    for (const engine::SceneClip& clip : description.sceneClips) {
        const std::string where = fmt::format("scene '{}'", clip.scene);
        const auto scene = scenes.find(clip.scene);
        if (scene == scenes.end()) {
            problems_.push_back(where + ", which the description lacks, is named by code");
            continue;
        }
        const auto found = checkChild(scene->second, clip.path, where, /*anyFrame=*/true);
        if (found && clip.label) checkFrame(*found->symbol, clip.label, where + "." + clip.path);
    }
    timeline_ = nullptr;
}

// Most names are looked up on any frame, because controls may come and go along the game's
// timeline.
void ArtContract::checkChrome(const engine::Description& description, Place game) {
    namespace chrome = engine::chrome;
    std::vector<std::string> names{chrome::kPauseCover};
    if (description.scroller) names.insert(names.end(), {chrome::kStripUp, chrome::kStripDown});
    for (const chrome::Control& control : chrome::kControls) names.emplace_back(control.clip);
    names.insert(names.end(), launcher::kGameControls.begin(), launcher::kGameControls.end());
    for (const chrome::Arrow& arrow : chrome::kArrows) names.emplace_back(arrow.clip);
    names.insert(names.end(), chrome::kDragBounds.begin(), chrome::kDragBounds.end());
    for (const std::string& name : names) checkChild(game, name, "the game", /*anyFrame=*/true);
    for (const engine::LookedUp& clip : description.timelineClips) {
        const auto found = checkChild(game, clip.path, "the game", /*anyFrame=*/true);
        for (const engine::Frame& frame : clip.frames) {
            if (found) checkFrame(*found->symbol, frame, "the game's " + clip.path);
        }
    }

    // Frame numbers run without gaps from 1, so checking the highest item covers all: with 12
    // items, a copy of 9 frames is a problem.
    if (const auto copy = checkChild(game, chrome::kDragCopy, "the game", /*anyFrame=*/true))
        checkFrame(*copy->symbol, description.total, "the drag copy");
    const auto strip = checkChild(game, chrome::kStrip, "the game", /*anyFrame=*/true);
    // A missing strip is noted once, not again for each icon.
    if (!strip) return;
    for (int item = 1; item <= description.total; ++item) {
        const auto icon = checkChild(*strip, chrome::icon(item), "the strip", /*anyFrame=*/true);
        const bool stacked = std::ranges::any_of(
            description.stacks, [item](const engine::Stack& stack) { return stack.item == item; });
        if (icon && stacked) checkChild(*icon, chrome::kCount, "the strip's " + chrome::icon(item), true);
        const bool revealed = std::ranges::any_of(description.examining.views, [item](const auto& view) {
            return view.item == item && view.revealed.given();
        });
        // An icon whose examine view reveals something needs a second frame to change to.
        if (icon && revealed)
            checkFrame(*icon->symbol, 2, "the strip's " + chrome::icon(item) + ", which reveals");
    }
}

// Finds the rule's target, by panel view if `view` is not 0 and else by scene, then looks for the
// drop zone inside it. The rule must list at least one item, as the first one names it in
// problems.
void ArtContract::checkRule(const engine::DropRule& rule, const engine::Handling& handling,
                            std::optional<Place> panel, const std::map<std::string, Place>& scenes) {
    const std::string target = rule.target.empty() ? handling.target : rule.target;
    const std::string where =
        fmt::format("the drop rule for item {} on '{}' in {}", rule.items.front(), target,
                    rule.view != 0       ? fmt::format("view {}", rule.view)
                    : rule.scene.empty() ? "any scene"
                                         : "scene '" + rule.scene + "'");
    std::optional<Place> found;
    if (rule.view != 0) {
        // The panel's frame is the view, on which its target has to be.
        if (!panel) return;
        const auto frame = checkFrame(*panel->symbol, rule.view, where + ": the panel");
        if (frame) found = checkChild({panel->symbol, *frame}, target, where);
    } else if (const auto scene = scenes.find(rule.scene); scene != scenes.end()) {
        // A target may come and go with the stages of its scene.
        found = checkChild(scene->second, target, where, /*anyFrame=*/true);
    }
    // A rule for any scene, or for one that the description lacks, is not checked yet.
    if (!found) return;

    const Symbol& symbol = *found->symbol;
    if (rule.plays) checkFrame(symbol, *rule.plays, where + ": the target");
    const std::string zone = rule.zone.empty() ? handling.zone : rule.zone;
    if (!rule.stage) {
        checkChild(*found, zone, where + ": the target", /*anyFrame=*/true);
        return;
    }
    // A label stage lasts until the next label; the zone has to be there on one of its frames.
    const auto first = checkFrame(symbol, *rule.stage, where + ": the target");
    // Without a timeline the stage can only be frame 1, and the zone is looked up on the frame
    // that the target inherited.
    if (!first || symbol.frames == 0) {
        if (first) checkChild(*found, zone, where + ": the target");
        return;
    }
    // With labels on frames 1, 10 and 20, the stage labelled at 10 covers 10 to 19, and the last
    // one runs to the end. A stage given as number 12 is that frame alone.
    int last = rule.stage->label.empty() ? *first : symbol.frames;
    for (const auto& label : symbol.labels) {
        if (label.second > *first) last = std::min(last, label.second - 1);
    }
    // Misses on single frames are provisional: the first frame that has the zone drops them all
    // again.
    const std::size_t before = problems_.size();
    for (int frame = *first; frame <= last; ++frame) {
        if (checkChild({&symbol, frame}, zone, where + ": the target")) {
            problems_.resize(before);
            return;
        }
    }
    // Each frame added one problem. With 4 before and ten frames tried there are 14, cut to 5, so
    // only the stage's first frame is reported.
    problems_.resize(before + 1);
}
