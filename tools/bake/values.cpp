/*
 * Parses the texts of SVG and data attributes into numbers, matrices, labels, frame ranges and
 * motion keys. The readers cut a text into words with split and turn the pieces into values with
 * toNumbers, which the single-number functions build on too. Frames go through toFrame, which
 * takes a label or a number and checks it against the timeline, so labels have to be read into the
 * symbol before the presence and keys that use them. Malformed input is reported through the
 * element's fail, which does not return.
 */
#include "tools/bake/values.h"

#include <charconv>
#include <regex>

namespace bake {

using display::Matrix;

namespace {

// Reads numbers that may be parted by commas, blanks or nothing but a sign, as SVG allows: "10-5"
// gives 10 and -5. A plus is skipped like a separator because from_chars does not accept it. Blank
// text gives an empty list, so callers check the count.
std::vector<double> toNumbers(const Element& element, const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        if (*at == ',' || *at == '+' || std::isspace(static_cast<unsigned char>(*at))) {
            ++at;
            continue;
        }
        const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
        if (error != std::errc{}) element.fail("'" + text + "' is not a number or a list of numbers");
        at = next;
    }
    return numbers;
}

std::vector<double> readNumbers(const Element& element, const std::string& attribute, std::size_t count) {
    std::vector<double> numbers = toNumbers(element, element.get(attribute));
    if (numbers.size() != count) element.fail(attribute + " needs " + std::to_string(count) + " numbers");
    return numbers;
}

Matrix toMatrix(const Element& element, const std::string& function, const std::vector<double>& n) {
    // A lambda, so that n[0] is read only after a branch has checked the count; the list may be
    // empty.
    const auto skew = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    if (function == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (function == "translate" && n.size() == 1) return Matrix::translation({n[0], 0});
    if (function == "translate" && n.size() == 2) return Matrix::translation({n[0], n[1]});
    // With a single number front and back are the same element, which scales both axes alike.
    if (function == "scale" && (n.size() == 1 || n.size() == 2)) return Matrix::scaling(n.front(), n.back());
    if (function == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
    if (function == "rotate" && n.size() == 3) {
        // A turn about the point (n[1], n[2]), written as the product by which SVG defines it.
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) *
               Matrix::translation({-n[1], -n[2]});
    }
    if (function == "skewX" && n.size() == 1) return {1, 0, skew(), 1, 0, 0};
    if (function == "skewY" && n.size() == 1) return {1, skew(), 0, 1, 0, 0};
    element.fail("cannot read the transform '" + function + "'");
}

// Labels come first, then numbers. The two cannot be confused, as readLabels accepts no label that
// starts with a digit. Text that does not start with a digit is reported as an unknown label,
// which also covers a negative number.
int toFrame(const Element& element, const std::string& text, const display::Symbol* timeline) {
    if (!timeline) element.fail("it names frames, but nothing around it has data-frames");
    if (const auto label = timeline->labels.find(text); label != timeline->labels.end()) return label->second;
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        element.fail("the timeline has no label '" + text + "'");
    }
    const int frame = toInteger(element, text);
    if (frame < 1 || frame > timeline->frames) element.fail("the timeline has no frame " + text);
    return frame;
}

// Takes one word of a key: either the name of an ease or name=value. It changes only what the word
// names, so the rest of the key keeps what the caller put there.
void applyWord(const Element& element, const std::string& word, display::Motion::Key& key) {
    using display::Ease;
    using display::Pose;
    static const std::map<std::string, Ease> kEases{{"linear", Ease::Linear},
                                                    {"in", Ease::In},
                                                    {"out", Ease::Out},
                                                    {"smooth", Ease::Smooth},
                                                    {"hold", Ease::Hold}};
    // A multimap, because one name may set several fields: "s=2" sets scaleX and scaleY to 2,
    // while "sx=2" sets scaleX alone.
    static const std::multimap<std::string, double Pose::*> kValues{
        {"x", &Pose::x},      {"y", &Pose::y},       {"r", &Pose::rotation}, {"s", &Pose::scaleX},
        {"s", &Pose::scaleY}, {"sx", &Pose::scaleX}, {"sy", &Pose::scaleY},  {"a", &Pose::alpha}};

    if (const auto ease = kEases.find(word); ease != kEases.end()) {
        key.ease = ease->second;
        return;
    }
    const std::vector<std::string> sides = split(word, "=");
    if (sides.size() != 2 || !kValues.contains(sides[0])) element.fail("a key cannot say '" + word + "'");
    const auto [first, last] = kValues.equal_range(sides[0]);
    for (auto value = first; value != last; ++value) key.pose.*(value->second) = toNumber(element, sides[1]);
}

}  // namespace

// Runs of separators count as one, and those at either end are dropped, so no word is empty and a
// blank text gives no words.
std::vector<std::string> split(const std::string& text, const char* separators) {
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // At the last word `end` is npos. The length is then larger than what is left, so substr
        // takes the rest, and the next search finds nothing and ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

double toNumber(const Element& element, const std::string& text) {
    const std::vector<double> numbers = toNumbers(element, text);
    if (numbers.size() != 1) element.fail("'" + text + "' is not a number");
    return numbers[0];
}

// Judges the value, not the spelling: "2.0" passes as 2, "2.5" fails.
int toInteger(const Element& element, const std::string& text) {
    const double number = toNumber(element, text);
    if (number != std::floor(number)) element.fail("'" + text + "' is not a whole number");
    return static_cast<int>(number);
}

display::Point readPoint(const Element& element, const std::string& attribute) {
    // An absent point is the default one, whereas an attribute that is present must hold exactly
    // two numbers.
    if (!element.has(attribute)) return {};
    const std::vector<double> n = readNumbers(element, attribute, 2);
    return {n[0], n[1]};
}

display::Rect readRect(const Element& element, const std::string& attribute) {
    const std::vector<double> n = readNumbers(element, attribute, 4);
    if (n[2] <= 0 || n[3] <= 0) element.fail(attribute + " is empty");
    return {n[0], n[1], n[2], n[3]};
}

// Splitting at the brackets leaves names and arguments in turn: "translate(10 5) rotate(90)" gives
// "translate", "10 5", " rotate" and "90". The functions are multiplied from left to right, as SVG
// orders them. An empty text leaves the matrix as it is by default.
Matrix readTransform(const Element& element) {
    const std::vector<std::string> parts = split(element.get("transform"), "()");
    Matrix matrix;
    // Steps by pairs and stops before a lone last piece, such as blanks after the closing bracket.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        // The second split strips the blanks and commas that stand between two functions.
        const std::vector<std::string> name = split(parts[i], " ,\t\r\n");
        matrix = matrix * toMatrix(element, name.empty() ? "" : name[0], toNumbers(element, parts[i + 1]));
    }
    return matrix;
}

std::map<std::string, int> readLabels(const Element& element, int frames) {
    static const std::regex kLabel(R"(([A-Za-z_]\w*):(\d+))");
    // The prefix takes no digits, so all digits before the dash belong to the first number:
    // "f10-12:5" puts f10 on frame 5, f11 on 6 and f12 on 7.
    static const std::regex kSeries(R"(([A-Za-z_]+)(\d+)-(\d+):(\d+))");
    std::map<std::string, int> labels;
    const auto add = [&](const std::string& label, int frame) {
        if (frame < 1 || frame > frames) element.fail("label " + label + " lies outside the timeline");
        // emplace does not overwrite, so a label repeated by hand or by an overlapping series is
        // reported instead of moving silently.
        if (!labels.emplace(label, frame).second) element.fail("label " + label + " is given twice");
    };
    for (const std::string& word : split(element.get("data-labels"))) {
        std::smatch part;
        if (std::regex_match(word, part, kLabel)) {
            add(part[1], std::stoi(part[2]));
        } else if (std::regex_match(word, part, kSeries)) {
            int frame = std::stoi(part[4]);
            for (int n = std::stoi(part[2]); n <= std::stoi(part[3]); ++n) {
                add(part[1].str() + std::to_string(n), frame++);
            }
        } else {
            element.fail("'" + word + "' is not label:frame");
        }
    }
    return labels;
}

// On a timeline of 20 frames, "3" gives 3 to 3, "3-7" gives 3 to 7 and "3-" gives 3 to 20. Either
// end may be a label. The ranges stay in the order written and are not merged.
std::vector<display::FrameRange> readPresence(const Element& element, const display::Symbol* timeline) {
    std::vector<display::FrameRange> ranges;
    for (const std::string& word : split(element.get("data-on"), ", ")) {
        const std::size_t dash = word.find('-');
        // Without a dash substr takes the whole word. This call also rejects a null timeline, so
        // the code below may use it freely.
        const int first = toFrame(element, word.substr(0, dash), timeline);
        int last = first;
        if (dash != std::string::npos) {
            last = word.ends_with('-') ? timeline->frames : toFrame(element, word.substr(dash + 1), timeline);
        }
        if (last < first) element.fail("the frames " + word + " run backwards");
        ranges.push_back({first, last});
    }
    return ranges;
}

// Reads keys such as "1: x=0 a=1; 10: x=50 out". A key starts from the pose of the one before, so
// here alpha is still 1 at frame 10. The ease is not carried over and has to be named on each key
// that needs one.
std::vector<display::Motion::Key> readKeys(const Element& element, const display::Symbol* timeline) {
    std::vector<display::Motion::Key> keys;
    for (const std::string& text : split(element.get("data-keys"), ";")) {
        const std::vector<std::string> words = split(text, ": \t\r\n");
        // Lets a text end with a semicolon or hold blank lines between keys.
        if (words.empty()) continue;
        display::Motion::Key key{.frame = toFrame(element, words[0], timeline)};
        if (!keys.empty()) {
            // Frames have to rise strictly, so two keys on one frame are refused as well.
            if (key.frame <= keys.back().frame)
                element.fail("the key of frame " + words[0] + " is out of order");
            key.pose = keys.back().pose;
        }
        for (std::size_t i = 1; i < words.size(); ++i) applyWord(element, words[i], key);
        keys.push_back(key);
    }
    return keys;
}

}  // namespace bake
