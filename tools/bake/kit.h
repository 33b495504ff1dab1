#pragma once

#include <deque>

#include "tools/bake/element.h"

namespace bake {

/// Everything that a scene can refer to by id: its own elements, then each kit folder in turn.
class Kit {
public:
    Kit(const std::filesystem::path& scene, const std::vector<std::filesystem::path>& folders);

    /// The scene with every `<use>`, repeat, parameter and variant written out, and without its
    /// definitions. Of the annotations only those on `<g>`, `<text>` and the root remain.
    Element expandedScene() const;

    /// The drawing as a file of its own: a `<defs>` with all that it refers to is put in front.
    Element selfContained(Element drawing) const;

private:
    using Index = std::map<std::string, const Element*>;
    using Parameters = std::map<std::string, std::string>;

    struct Scope {
        Parameters parameters;
        std::string variant = "near";
        int depth = 0;
    };

    const Element& lookUp(const std::string& id, const Element& user) const;
    void expandInto(std::vector<Element>& siblings, const Element& source, Scope scope) const;
    Element expandUse(Element use, Scope scope) const;
    void expandChildren(Element& element, const Element& source, const Scope& scope) const;
    void collectDefinitions(const Element& user, std::map<std::string, Element>& definitions) const;

    std::deque<Element> files_;
    std::vector<Index> levels_;
};

}  // namespace bake
