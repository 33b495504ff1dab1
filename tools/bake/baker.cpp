/*
 * Turns an expanded SVG scene into a tree of symbols, with the plain drawing between clips baked
 * into pictures. Baker::clip makes one symbol from one element, walks its children through
 * addChildren, and is called again for clips inside. Plain elements collect in a Layer until a
 * clip or the end of the parent interrupts the run; addPicture then has the run drawn and appends
 * it, so children stay in paint order. A Context travels down by value, carrying transform, pivot
 * and settings, so what a clip changes reaches its descendants but not its siblings.
 */
#include "tools/bake/baker.h"

#include <regex>
#include <set>

#include "tools/bake/values.h"

namespace bake {

using display::Matrix;
using display::Point;
using display::Rect;
using display::Symbol;

namespace {

constexpr int kDensity = 2;
constexpr double kFinger = 48;
/// How far from its pivot a moving picture may reach.
constexpr Rect kReach{-1000, -700, 2000, 1400};

/// What an element inherits from those around it. Every picture is drawn where the scene places it;
/// a clip's coordinates are the scene's, shifted so that its pivot is the origin.
struct Context {
    // Outermost first, ending with the current element; the pointers lead into the scene being
    // baked, which must outlive them.
    std::vector<const Element*> groups;
    Matrix toScene;
    Point origin;
    // The nearest enclosing clip with frames. It points at a local of a clip() call that is still
    // running while its children are made.
    const Symbol* timeline = nullptr;
    int density = kDensity;
    bool overflows = false;
    bool outlineOnly = false;

    Context inside(const Element& group) const {
        Context inner = *this;
        inner.groups.push_back(&group);
        inner.toScene = toScene * readTransform(group);
        return inner;
    }

    Rect toClip(const Rect& rect) const { return toScene.map(rect).moved(origin * -1); }

    std::string inherited(const std::string& attribute, std::string value) const {
        // The walk goes from the outermost group inwards and a value found replaces the one
        // before, so the innermost wins.
        for (const Element* group : groups) value = group->get(attribute, value);
        return value;
    }
};

bool holdsClips(const Element& element) {
    return element.annotated() || std::ranges::any_of(element.children, holdsClips);
}

void checkAnnotations(const Element& element) {
    // data-repeat, data-step, data-only, data-variant and data-with are not listed because the kit
    // takes them off during expansion; one of them arriving here is an error.
    static const std::set<std::string> kKnown{
        "data-clip",   "data-frames", "data-labels",     "data-play",     "data-fps",   "data-on",
        "data-keys",   "data-pivot",  "data-hit",        "data-solid",    "data-input", "data-button",
        "data-hidden", "data-mask",   "data-resolution", "data-overflow", "data-scene", "data-editable"};
    for (const auto& [name, value] : element.attributes) {
        if (isAnnotation(name) && !kKnown.contains(name)) element.fail(name + " means nothing");
    }
    if (element.get("data-input", "none") != "none") element.fail("data-input can only be \"none\"");
    if (element.get("data-clip").find_first_of(". ") != std::string::npos) element.fail("a name is one word");
}

void readTimeline(const Element& element, Symbol& symbol) {
    if (element.has("data-frames")) {
        symbol.frames = toInteger(element, element.get("data-frames"));
        if (symbol.frames < 1) element.fail("data-frames must be at least 1");
    }
    // Labels are checked against the number of frames, so that has to be read first.
    symbol.labels = readLabels(element, symbol.frames);
    symbol.frameRate = toInteger(element, element.get("data-fps", "24"));
    if (symbol.frameRate != 24 && symbol.frameRate != 96) element.fail("data-fps is 24 or 96");
    if (!element.has("data-play")) return;
    const std::string play = element.get("data-play");
    if (symbol.frames == 0 || (play != "loop" && play != "once")) {
        element.fail("data-play is loop or once, and needs data-frames");
    }
    symbol.playback = play == "loop" ? display::Playback::Loop : display::Playback::Once;
}

display::TextStyle readTextStyle(const Element& text, const Context& context) {
    static const std::regex kColour("#[0-9a-fA-F]{6}");
    static const std::map<std::string, double> kAnchors{{"start", 0}, {"middle", 0.5}, {"end", 1}};
    const std::string fill = context.inherited("fill", "#000000");
    const auto anchor = kAnchors.find(context.inherited("text-anchor", "start"));
    if (!std::regex_match(fill, kColour)) text.fail("a text field's fill must be #rrggbb");
    if (anchor == kAnchors.end()) text.fail("text-anchor is start, middle or end");
    // The font size is scaled by the root of the determinant, the transform's mean scale: under
    // scale(.5) the determinant is .25, its root .5, and a size of 16 becomes 8.
    return {
        .font = context.inherited("font-family", "").find("Garamond") == std::string::npos ? "sans" : "serif",
        .size = toNumber(text, context.inherited("font-size", "16")) *
                std::sqrt(std::abs(context.toScene.determinant())),
        .colour = static_cast<std::uint32_t>(std::stoul(fill.substr(1), nullptr, 16)),
        .anchor = anchor->second,
        .initialText = text.children.empty() ? "" : text.children[0].characters,
        .editableLength = text.has("data-editable") ? toInteger(text, text.get("data-editable")) : 0,
    };
}

Rect pictureBounds(const Symbol& symbol) {
    Rect box = symbol.picture ? symbol.picture->box : Rect{};
    for (const Symbol& child : symbol.children) box = box.united(pictureBounds(child).moved(child.position));
    return box;
}

Rect fingerSized(const Rect& box) {
    const double width = std::max(box.width, kFinger);
    const double height = std::max(box.height, kFinger);
    // The box grows about its centre: one 20 wide and 100 high at (0, 0) becomes 48 wide and
    // starts at x = -14.
    return {box.centre().x - width / 2, box.centre().y - height / 2, width, height};
}

/// Gathers a run of plain elements into one drawing, each inside the groups that it was written in.
class Layer {
public:
    bool empty() const { return drawing_.children.empty(); }

    void add(const Element& element, const Context& context) {
        if (empty()) drawing_.where = element.where;
        // The path is followed anew from the root, since appending may move the children and leave
        // a kept pointer dangling.
        Element* parent = &drawing_;
        for (std::size_t level = 0; level < context.groups.size(); ++level) {
            if (level >= open_.size() || open_[level] != context.groups[level]) {
                // If the last element was in groups A, B and this one is in A, C, level 0 is
                // reused, level 1 differs, and so B is closed and a bare C is opened inside A.
                open_.resize(level);
                open_.push_back(context.groups[level]);
                parent->children.push_back(bareGroup(*open_.back()));
            }
            parent = &parent->children.back();
        }
        // Deeper groups are closed too. Otherwise, after A, B and then A alone, a later element in
        // A, B would follow children.back() into the plain element just added, not into B.
        open_.resize(context.groups.size());
        parent->children.push_back(element);
    }

    const Element& drawing() const { return drawing_; }

private:
    static Element bareGroup(const Element& group) {
        // The tag becomes g even for the root svg, while attributes such as transform and fill
        // stay, because the drawing inside depends on them.
        Element bare{.tag = "g", .attributes = group.attributes, .where = group.where};
        std::erase_if(bare.attributes, [](const auto& attribute) { return isAnnotation(attribute.first); });
        return bare;
    }

    Element drawing_{.tag = "svg"};
    std::vector<const Element*> open_;
};

class Baker {
public:
    Baker(const Kit& kit, const TextureStore& textures) : kit_(kit), textures_(textures) {}

    Symbol clip(const Element& element, const Context& outer) const {
        checkAnnotations(element);
        Context context = outer.inside(element);
        Point pivot = readPoint(element, "data-pivot");
        if (element.tag == "text") {
            pivot = {toNumber(element, element.get("x", "0")), toNumber(element, element.get("y", "0"))};
        }
        context.origin = context.toScene.map(pivot);

        const Matrix& toScene = context.toScene;
        // Presence and keys are read against the timeline around the clip; its own timeline serves
        // its children. The matrix drops the translation, already held in position, but keeps
        // scale and rotation so that keys can be written in local units: x=4 under scale(.5) moves
        // by 2.
        Symbol symbol{
            .name = element.get("data-clip"),
            .presence = readPresence(element, outer.timeline),
            .position = context.origin - outer.origin,
            .motion = {readKeys(element, outer.timeline), {toScene.a, toScene.b, toScene.c, toScene.d, 0, 0}},
            .hidden = element.has("data-hidden"),
            .scene = element.get("data-scene"),
            .solid = element.has("data-solid"),
            .inert = element.has("data-input"),
            .button = element.has("data-button"),
        };
        readTimeline(element, symbol);
        if (element.has("data-mask")) symbol.window = context.toClip(readRect(element, "data-mask"));

        const std::string hit = element.get("data-hit");
        if (symbol.frames > 0) context.timeline = &symbol;
        context.density *= toInteger(element, element.get("data-resolution", "1"));
        // Keys and masks can bring in what lies outside the stage, so from here down the limit is
        // kReach about the pivot instead of the stage's rectangle.
        context.overflows |=
            element.has("data-overflow") || element.has("data-keys") || element.has("data-mask");
        context.outlineOnly |= hit == "shape";
        if (element.tag == "text") {
            symbol.text = readTextStyle(element, context);
        } else {
            Layer layer;
            addChildren(symbol, layer, element, context);
            addPicture(symbol, layer, context);
        }

        // This has to wait until the children are in the symbol, as it measures them.
        if (hit == "box") {
            symbol.hitArea = fingerSized(pictureBounds(symbol));
        } else if (element.has("data-hit") && hit != "shape") {
            symbol.hitArea = context.toClip(readRect(element, "data-hit"));
        }
        return symbol;
    }

private:
    void addChildren(Symbol& symbol, Layer& layer, const Element& group, const Context& context) const {
        for (const Element& child : group.children) {
            if (!holdsClips(child)) {
                layer.add(child, context);
            } else if (!child.annotated()) {
                // The group gets no symbol of its own, but the inner context remembers it, so
                // Layer can rebuild it around its plain elements.
                addChildren(symbol, layer, child, context.inside(child));
            } else {
                // The run so far lies beneath the clip, so it must become a child first: rect,
                // clip, rect gives picture, clip, picture.
                addPicture(symbol, layer, context);
                symbol.children.push_back(clip(child, context));
            }
        }
    }

    void addPicture(Symbol& symbol, Layer& layer, const Context& context) const {
        if (layer.empty()) return;
        std::optional<display::Picture> picture = textures_.picture({
            .drawing = kit_.selfContained(layer.drawing()),
            .limit = context.overflows ? kReach.moved(context.origin) : display::kStageRect,
            .density = context.density,
            .outlineOnly = context.outlineOnly,
        });
        // Emptied before the return below, or a run that yields no picture would be drawn again
        // with the next one.
        layer = {};
        if (!picture) return;
        picture->box = picture->box.moved(context.origin * -1);
        symbol.children.push_back({.picture = std::move(picture)});
    }

    const Kit& kit_;
    const TextureStore& textures_;
};

}  // namespace

Symbol bakeScene(const Kit& kit, const TextureStore& textures) {
    // The expanded scene is a temporary that lives to the end of this full expression, which
    // covers the time the pointers in Context::groups are in use.
    return Baker(kit, textures).clip(kit.expandedScene(), {});
}

}  // namespace bake
