#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// Says "file:line: reason".
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SVG element that remembers where it was written. Character data is an element without a tag.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string characters;
    std::string where;

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string get(const std::string& name, const std::string& otherwise = {}) const;
    /// Removes the attribute and gives its value.
    std::string take(const std::string& name);
    /// Whether it carries one of our `data-` attributes.
    bool annotated() const;
    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where + ": " + reason); }
};

bool isAnnotation(const std::string& attribute);

Element readSvg(const std::filesystem::path& file);
std::string toXml(const Element& element);

}  // namespace bake
