#pragma once

#include "display/symbol.h"
#include "tools/bake/element.h"

// The small languages of attribute values. Each reader fails with the element's file and line.
namespace bake {

std::vector<std::string> split(const std::string& text, const char* separators = " \t\r\n");
double toNumber(const Element& element, const std::string& text);
int toInteger(const Element& element, const std::string& text);

display::Point readPoint(const Element& element, const std::string& attribute);
display::Rect readRect(const Element& element, const std::string& attribute);
display::Matrix readTransform(const Element& element);
/// "a1:1 a2:2", or "f1-29:5" for f1 on frame 5, f2 on frame 6 and so on.
std::map<std::string, int> readLabels(const Element& element, int frames);
/// `timeline` is the symbol whose frames and labels the value names; null if there is none.
std::vector<display::FrameRange> readPresence(const Element& element, const display::Symbol* timeline);
std::vector<display::Motion::Key> readKeys(const Element& element, const display::Symbol* timeline);

}  // namespace bake
