#pragma once

#include <filesystem>

#include "display/symbol.h"

namespace platform {

/// The baked art on disk. Manifests are read when asked for.
class ArtFolder : public display::Library {
public:
    enum class Keep {
        WhileShown,  ///< For the app, whose memory should not grow with every game played.
        Always,      ///< For tools that play the same scenes thousands of times.
    };

    /// It is where the build puts it: art/ beside the folder of the running program.
    explicit ArtFolder(Keep keep);

    const std::filesystem::path& path() const { return folder_; }
    std::shared_ptr<const display::Symbol> scene(const std::string& name) override;

private:
    display::Symbol read(const std::string& name) const;

    std::filesystem::path folder_;
    Keep keep_;
    std::map<std::string, std::shared_ptr<const display::Symbol>> kept_;
};

}  // namespace platform
