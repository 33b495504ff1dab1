/*
 * Loads the scene and the kit folders, finds elements by id, and rewrites SVG into forms the baker
 * can use. expandedScene unrolls the scene from its root: expandInto handles repeats, variants and
 * parameters, and hands a use to expandUse, which fills it with a copy of its prop made by
 * expandInto again. selfContained works on a single drawing, adding copies of the definitions it
 * refers to. The id indexes hold pointers into the loaded files, which have to stay in place as
 * long as the kit is used.
 */
#include "tools/bake/kit.h"

#include <fmt/format.h>

#include <set>

#include "tools/bake/values.h"

namespace bake {
namespace {

// A loop of uses is recognised by its depth alone, so a plain chain nested deeper than this is
// refused with the same message.
constexpr int kDeepestUse = 32;

/// Elements that draw nothing where they stand.
bool isDefinition(const Element& element) {
    static const std::set<std::string> kTags{"defs",           "title",  "desc",     "metadata",
                                             "linearGradient", "filter", "clipPath", "mask",
                                             "radialGradient", "marker", "pattern"};
    return kTags.contains(element.tag);
}

void addToIndex(const Element& element, std::map<std::string, const Element*>& index) {
    if (element.has("id")) {
        const auto [entry, added] = index.emplace(element.get("id"), &element);
        if (!added) element.fail("the id '" + entry->first + "' is taken by " + entry->second->where);
    }
    for (const Element& child : element.children) addToIndex(child, index);
}

std::map<std::string, std::string> readParameters(const Element& element, const std::string& text) {
    std::map<std::string, std::string> parameters;
    // A word without = extends the value before it: "a=red hat b=2" gives a the value "red hat".
    // The pointer stays good because a std::map does not move its entries.
    std::string* value = nullptr;
    for (const std::string& word : split(text)) {
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            value = &(parameters[word.substr(0, equals)] = word.substr(equals + 1));
        } else if (value) {
            *value += " " + word;
        } else {
            element.fail("data-with needs name=value, not '" + word + "'");
        }
    }
    return parameters;
}

std::string substituted(std::string text, const std::map<std::string, std::string>& parameters,
                        const Element& element) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
        const auto value = parameters.find(name);
        if (value == parameters.end()) element.fail("nothing gives {" + name + "} a value");
        text.replace(open, name.size() + 2, value->second);
        // Skipping the inserted value keeps braces within it from being expanded in turn. For d{n}
        // with n=2, open goes from 1 to 2 and the text is d2.
        open += value->second.size();
    }
    return text;
}

/// The element without its children and its id, and with the parameters filled in.
Element shallowCopy(const Element& source, const std::map<std::string, std::string>& parameters) {
    Element copy{.tag = source.tag, .where = source.where};
    copy.characters = substituted(source.characters, parameters, source);
    for (const auto& [name, value] : source.attributes) {
        if (name != "id") copy.attributes[name] = substituted(value, parameters, source);
    }
    return copy;
}

/// Moves an element's annotations and transform to the group around it, whose own ones win.
void hoist(Element& inner, Element& outer) {
    // The inner transform goes behind the outer one, so it is still applied first, as when the
    // elements were nested.
    if (inner.has("transform")) outer.attributes["transform"] += " " + inner.take("transform");
    std::erase_if(inner.attributes, [&](const auto& attribute) {
        // insert leaves an existing entry alone, which is how the outer element's value wins.
        if (isAnnotation(attribute.first)) outer.attributes.insert(attribute);
        return isAnnotation(attribute.first);
    });
}

// A text field must reach the baker as a text element, not wrapped in a group, because Baker::clip
// goes by the tag.
bool isTextField(const Element& element) { return element.tag == "text" && element.has("data-clip"); }

std::vector<std::string> references(const Element& element) {
    std::vector<std::string> ids;
    for (const auto& [name, value] : element.attributes) {
        if (name == "href" && value.starts_with('#')) ids.push_back(value.substr(1));
        for (std::size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at)) {
            at += std::string_view("url(#").size();
            ids.push_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

}  // namespace

Kit::Kit(const std::filesystem::path& scene, const std::vector<std::filesystem::path>& folders) {
    // The scene must be the first file and the first level: expandedScene starts at
    // files_.front(), and lookUp tries the levels in order, so the scene's ids hide those of the
    // kit.
    addToIndex(files_.emplace_back(readSvg(scene)), levels_.emplace_back());
    for (const std::filesystem::path& folder : folders) {
        if (!is_directory(folder)) continue;
        // Files in one folder share an index and so may not repeat an id; different folders may,
        // and the earlier one wins.
        Index& index = levels_.emplace_back();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".svg") addToIndex(files_.emplace_back(readSvg(entry)), index);
        }
    }
}

const Element& Kit::lookUp(const std::string& id, const Element& user) const {
    for (const Index& index : levels_) {
        if (const auto found = index.find(id); found != index.end()) return *found->second;
    }
    user.fail("nothing has the id '" + id + "'");
}

Element Kit::expandedScene() const {
    Element scene = shallowCopy(files_.front(), {});
    expandChildren(scene, files_.front(), {});
    return scene;
}

void Kit::expandChildren(Element& element, const Element& source, const Scope& scope) const {
    for (const Element& child : source.children) {
        // Definitions are left out of the tree but remain in the index, where selfContained finds
        // them.
        if (!isDefinition(child)) expandInto(element.children, child, scope);
    }
}

void Kit::expandInto(std::vector<Element>& siblings, const Element& source, Scope scope) const {
    if (source.tag == "style" || source.tag == "symbol" || source.tag == "image" || source.tag == "svg") {
        source.fail("<" + source.tag + "> is not supported here");
    }
    // Without data-repeat this stands for one round, in which the name _ has the value 0.
    const std::string repeat = substituted(source.get("data-repeat", "_ 0-0"), scope.parameters, source);
    const std::vector<std::string> words = split(repeat, " -");
    if (words.size() != 3) source.fail("data-repeat needs a name and a range, like \"n 1-9\"");

    const int first = toInteger(source, words[1]);
    for (int n = first; n <= toInteger(source, words[2]); ++n) {
        scope.parameters[words[0]] = std::to_string(n);
        Element element = shallowCopy(source, scope.parameters);
        // This compares with the variant around the element; the element's own data-variant counts
        // for what is inside it.
        if (element.has("data-only") && element.take("data-only") != scope.variant) continue;
        // With "n 1-2" and a step of 50 0, the rounds are moved by 0 and 50. The translation goes
        // in front of the element's own transform, so a scale or rotation there does not affect
        // the step.
        if (const display::Point offset = readPoint(element, "data-step") * (n - first);
            offset != display::Point{}) {
            element.attributes["transform"].insert(0, fmt::format("translate({} {}) ", offset.x, offset.y));
        }
        element.take("data-repeat");
        element.take("data-step");

        Scope inner = scope;
        if (element.has("data-variant")) inner.variant = element.take("data-variant");
        if (element.tag == "use") {
            element = expandUse(std::move(element), inner);
        } else {
            element.take("data-with");
            expandChildren(element, source, inner);
        }
        // The baker draws what is inside a clip, so an annotated shape such as a circle needs a
        // group around it to become that clip's content.
        if (element.annotated() && element.tag != "g" && !isTextField(element)) {
            Element group{.tag = "g", .where = element.where};
            hoist(element, group);
            group.children.push_back(std::move(element));
            element = std::move(group);
        }
        siblings.push_back(std::move(element));
    }
}

Element Kit::expandUse(Element use, Scope scope) const {
    if (++scope.depth > kDeepestUse) use.fail("it uses itself");
    const std::string href = use.take("href");
    if (!href.starts_with('#')) use.fail("href must be #id");
    const Element& prop = lookUp(href.substr(1), use);

    // merge keeps names already present, so values from around the use beat the prop's defaults,
    // and the next line lets the use's own values beat both: lid=lid in a prop and lid=top on the
    // use give top.
    scope.parameters.merge(readParameters(prop, prop.get("data-with")));
    for (auto& [name, value] : readParameters(use, use.take("data-with"))) scope.parameters[name] = value;
    if (use.has("x") || use.has("y")) {
        use.attributes["transform"] += fmt::format(" translate({} {})", use.get("x", "0"), use.get("y", "0"));
    }
    for (const char* name : {"x", "y", "width", "height"}) use.take(name);

    use.tag = "g";
    expandInto(use.children, prop, scope);
    // When the prop yields a single annotated element, its annotations join those of the use,
    // making one clip of the two instead of one inside the other. Several children, as from
    // data-repeat, stay separate clips.
    if (use.children.size() == 1 && use.children[0].annotated() && !isTextField(use.children[0])) {
        hoist(use.children[0], use);
    }
    return use;
}

/// Inside definitions a `<use>` stays one, since a clip path cannot hold the group it would become.
void Kit::collectDefinitions(const Element& user, std::map<std::string, Element>& definitions) const {
    if (user.tag == "feDropShadow")
        user.fail("librsvg draws nothing for feDropShadow; use a blur and an offset");
    for (const std::string& id : references(user)) {
        if (definitions.contains(id)) continue;
        // The entry is stored before its own references are followed, so definitions that refer to
        // each other in a circle come to an end. Being a full copy, it keeps the id by which the
        // drawing refers to it.
        collectDefinitions(definitions[id] = lookUp(id, user), definitions);
    }
    for (const Element& child : user.children) collectDefinitions(child, definitions);
}

Element Kit::selfContained(Element drawing) const {
    std::map<std::string, Element> definitions;
    collectDefinitions(drawing, definitions);
    Element defs{.tag = "defs"};
    for (auto& [id, definition] : definitions) defs.children.push_back(std::move(definition));
    // With its definitions inside, the drawing's content changes when a gradient in a kit does.
    drawing.children.insert(drawing.children.begin(), std::move(defs));
    drawing.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    return drawing;
}

}  // namespace bake
