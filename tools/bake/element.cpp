/*
 * Reads SVG text into a tree of Elements and writes such a tree back as XML. readSvg parses with
 * pugixml, then convert copies the nodes, using a LineIndex to turn byte offsets into the
 * file:line that later errors carry. The copy owns its strings, so the parsed document can go once
 * readSvg returns. toXml takes the opposite path through append.
 */
#include "tools/bake/element.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

class LineIndex {
public:
    LineIndex(std::string file, const std::string& text) : file_(std::move(file)) {
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    std::string where(std::ptrdiff_t offset) const {
        return file_ + ":" +
               std::to_string(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

private:
    std::string file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

Element convert(const pugi::xml_node& node, const LineIndex& lines) {
    Element element{
        .tag = node.name(), .characters = node.value(), .where = lines.where(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // Both spellings share one key, so lookups can ask for href alone; an element with both is
        // refused as a duplicate.
        const std::string name = attribute.name() == std::string("xlink:href") ? "href" : attribute.name();
        if (!element.attributes.emplace(name, attribute.value()).second)
            element.fail(name + " is given twice");
    }
    for (const pugi::xml_node& child : node.children()) element.children.push_back(convert(child, lines));
    return element;
}

void append(pugi::xml_node parent, const Element& element) {
    // An empty tag marks character data, for pugixml gives text nodes no name.
    if (element.tag.empty()) {
        parent.append_child(pugi::node_pcdata).set_value(element.characters.c_str());
        return;
    }
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const Element& child : element.children) append(node, child);
}

}  // namespace

bool isAnnotation(const std::string& attribute) { return attribute.starts_with("data-"); }

std::string Element::get(const std::string& name, const std::string& otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : found->second;
}

std::string Element::take(const std::string& name) {
    auto node = attributes.extract(name);
    // An absent attribute and an empty one both give an empty string; ask has() first where the
    // difference matters.
    return node ? std::move(node.mapped()) : std::string();
}

bool Element::annotated() const {
    return std::ranges::any_of(attributes,
                               [](const auto& attribute) { return isAnnotation(attribute.first); });
}

Element readSvg(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw BakeError(file.string() + ": cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // The offsets pugixml reports count from the start of this text, so the index and the parser
    // must be given the same string.
    const LineIndex lines(file.string(), text);

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) throw BakeError(lines.where(parsed.offset) + ": " + parsed.description());
    Element root = convert(document.document_element(), lines);
    if (root.tag != "svg") root.fail("the outermost element must be <svg>");
    return root;
}

std::string toXml(const Element& element) {
    pugi::xml_document document;
    append(document, element);
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which could show up as spaces in text.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace bake
