#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

/// A step did not hold, or cannot be read.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Step {
    std::string form;  ///< Which of the language's forms it has, such as "drag ID NAME".
    std::vector<std::string> arguments;
    std::string text;
    std::string where;  ///< "file:line"

    int number(std::size_t index) const { return std::stoi(arguments.at(index)); }
    bool is(std::string_view verb) const { return form.substr(0, form.find(' ')) == verb; }
};

using Route = std::vector<Step>;

/// Throws a Failure with file, line and reason at the first line that is no step.
Route parseRoute(const std::string& text, const std::string& fileName);
std::string readFile(const std::filesystem::path& file);

}  // namespace replay
