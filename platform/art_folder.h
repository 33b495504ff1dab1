#pragma once

#include <filesystem>

#include "display/symbol.h"

namespace platform {

/// The baked art on disk. Manifests are read when first asked for, and then kept.
class ArtFolder : public display::Library {
public:
    explicit ArtFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Where the build puts it: art/ beside the folder of the running program.
    static std::filesystem::path besideProgram();

    const std::filesystem::path& path() const { return folder_; }
    const display::Symbol& scene(const std::string& name) override;

private:
    std::filesystem::path folder_;
    std::map<std::string, display::Symbol> scenes_;
};

}  // namespace platform
