/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace platform {

/// A fresh folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "six-escapes-XXXXXX";
        // `mkdtemp` writes the chosen name over the X's in place, so `pattern` holds the real path
        // only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // Selects the overload that reports errors instead of throwing, which a destructor must
        // not do.
        std::error_code ignored;
        remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
