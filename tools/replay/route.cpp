/*
 * Turns the text of a route into steps, one for each line that still has words once its comment is
 * cut off. parseRoute splits the text, and parseStep tries the forms from stepForms in order until
 * match accepts one and hands back the words that fill its capitals. A line that fits no form ends
 * the parse with a Failure, so a partial route is never returned.
 */
#include "tools/replay/route.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "tools/replay/steps.h"

namespace replay {
namespace {

using Words = std::vector<std::string>;

Words wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string joined(Words::const_iterator first, Words::const_iterator last) {
    std::string text;
    for (auto word = first; word != last; ++word) text += (text.empty() ? "" : " ") + *word;
    return text;
}

// At most nine characters, sign included, so Step::number can convert the word without overflow:
// 999999999 still fits an int. A lone "-" is refused, as it has no digit.
bool isNumber(const std::string& word) {
    const std::size_t digits = word.starts_with('-') ? 1 : 0;
    return word.size() > digits && word.size() < 10 &&
           word.find_first_not_of("0123456789", digits) == std::string::npos;
}

/// In a form, lower-case words stand for themselves. NAME, LABEL, KEY and FILE are one word, TEXT and
/// VALUE the rest of the line, ID... any number of numbers, and other capitals one number.
std::optional<Words> match(const std::string& form, const Words& words) {
    Words arguments;
    auto word = words.begin();
    for (const std::string& part : wordsOf(form)) {
        // Returns just the numbers and drops arguments gathered earlier, so in a form it has to
        // come last, after literals alone. No words left also passes: "expect held" yields an
        // empty list.
        if (part == "ID...")
            return std::all_of(word, words.end(), isNumber) ? std::optional(Words(word, words.end()))
                                                            : std::nullopt;
        if (word == words.end()) return std::nullopt;
        if (part == "TEXT" || part == "VALUE") {
            arguments.push_back(joined(word, words.end()));
            return arguments;
        }
        const bool literal = std::islower(static_cast<unsigned char>(part[0]));
        const bool anyWord = part == "NAME" || part == "LABEL" || part == "KEY" || part == "FILE";
        if (literal ? *word != part : !anyWord && !isNumber(*word)) return std::nullopt;
        if (!literal) arguments.push_back(*word);
        ++word;
    }
    // Left-over words reject the form: "tap door 3" fails "tap NAME" here, then matches "tap NAME
    // TIMES" with door and 3.
    return word == words.end() ? std::optional(arguments) : std::nullopt;
}

Step parseStep(const Words& words, const std::string& where) {
    std::string similar;
    for (const std::string& form : stepForms()) {
        if (const auto arguments = match(form, words)) {
            return {form, *arguments, joined(words.begin(), words.end()), where};
        }
        // Needs at least one word, which parseRoute ensures by skipping empty lines.
        if (wordsOf(form)[0] == words[0]) similar += (similar.empty() ? "" : ", or ") + form;
    }
    throw Failure(where + ": " +
                  (similar.empty() ? "there is no step '" + words[0] + "'" : "expected " + similar));
}

}  // namespace

Route parseRoute(const std::string& text, const std::string& fileName) {
    Route route;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // A '#' inside a TEXT or VALUE cuts the line as well.
        const Words words = wordsOf(line.substr(0, line.find('#')));
        ++number;
        if (!words.empty()) route.push_back(parseStep(words, fileName + ":" + std::to_string(number)));
    }
    return route;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw Failure(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace replay
