/*
 * Turns a symbol tree into JSON and back. One member list, eachMember(), serves both directions,
 * so the two can't drift apart. Children are symbols too and pass through the same conversions,
 * which carries the whole tree.
 */
#include "display/manifest.h"

#include <nlohmann/json.hpp>
#include <numeric>

namespace display {

// These macros demand every listed member when reading: a missing key throws, whereas in a Symbol
// it means the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Matrix, a, b, c, d, tx, ty)

/// Stored as the lengths between its edges, which are far shorter numbers.
void to_json(nlohmann::json& node, const Mask& mask) {
    std::vector<int> runs(mask.edges.size());
    // The first run is the first edge itself: edges 3, 7, 12 become runs 3, 4, 5.
    std::adjacent_difference(mask.edges.begin(), mask.edges.end(), runs.begin());
    node = {{"width", mask.width}, {"runs", runs}};
}

void from_json(const nlohmann::json& node, Mask& mask) {
    node.at("width").get_to(mask.width);
    node.at("runs").get_to(mask.edges);
    // Sums in place and so undoes the differences: 3, 4, 5 become 3, 7, 12 again.
    std::partial_sum(mask.edges.begin(), mask.edges.end(), mask.edges.begin());
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, texture, box, mask, opaque)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextStyle, font, size, colour, anchor, initialText, editableLength)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pose, x, y, rotation, scaleX, scaleY, alpha)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Motion::Key, frame, pose, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Motion, keys, axes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameRange, first, last)

namespace {

using nlohmann::json;

/// The one list of what a manifest holds, for writing and for reading. Most members are at their
/// defaults, and are then left out.
void eachMember(auto& symbol, const auto& visit) {
    // The last argument says whether the member may be left out. It has to agree with the value a
    // fresh Symbol starts with, or a left-out member would read back differently.
    visit("name", symbol.name, symbol.name.empty());
    visit("presence", symbol.presence, symbol.presence.empty());
    visit("position", symbol.position, symbol.position == Point{});
    visit("motion", symbol.motion, symbol.motion.keys.empty());
    visit("hidden", symbol.hidden, !symbol.hidden);
    visit("scene", symbol.scene, symbol.scene.empty());
    visit("frames", symbol.frames, symbol.frames == 0);
    visit("labels", symbol.labels, symbol.labels.empty());
    visit("playback", symbol.playback, symbol.playback == Playback::Resting);
    visit("frameRate", symbol.frameRate, symbol.frameRate == kFrameRate);
    visit("hitArea", symbol.hitArea, !symbol.hitArea);
    visit("solid", symbol.solid, !symbol.solid);
    visit("inert", symbol.inert, !symbol.inert);
    visit("button", symbol.button, !symbol.button);
    visit("window", symbol.window, !symbol.window);
    visit("picture", symbol.picture, !symbol.picture);
    visit("text", symbol.text, !symbol.text);
    visit("children", symbol.children, symbol.children.empty());
}

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace

void to_json(json& node, const Symbol& symbol) {
    // Without this, a symbol with nothing but defaults would be written as null, which from_json()
    // rejects.
    node = json::object();
    eachMember(symbol, [&]<class T>(const char* key, const T& value, bool atDefault) {
        if (atDefault) return;
        if constexpr (kIsOptional<T>) {
            // An empty optional counts as default and has already returned, so there is a value
            // here.
            node[key] = *value;
        } else {
            node[key] = value;
        }
    });
}

void from_json(const json& node, Symbol& symbol) {
    if (!node.is_object()) throw ArtError("a clip is not an object");
    eachMember(symbol, [&]<class T>(const char* key, T& value, bool /*atDefault*/) {
        const auto found = node.find(key);
        // The member keeps what it had, which is the default when the symbol is fresh.
        if (found == node.end()) return;
        if constexpr (kIsOptional<T>) {
            // An optional needs a value in place before it can be read into.
            found->get_to(value.emplace());
        } else {
            found->get_to(value);
        }
    });
    // Zero frames is valid and marks a clip that follows its parent's timeline. The frame rate has
    // to be positive because frameTime() divides by it.
    if (symbol.frames < 0 || symbol.frameRate <= 0) throw ArtError("a timeline is out of range");
}

std::string writeManifest(const Symbol& symbol) { return json(symbol).dump(); }

// Turns JSON errors, from broken syntax to a wrong type, into ArtError, so callers have one type
// to catch; an ArtError from from_json() passes through unchanged.
Symbol readManifest(std::string_view text) {
    try {
        return json::parse(text).get<Symbol>();
    } catch (const json::exception& error) {
        throw ArtError(error.what());
    }
}

}  // namespace display
