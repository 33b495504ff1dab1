/*
 * Finds a scene's JSON manifest by name, parses it and hands it out as a shared symbol, cached or
 * not as the Keep mode says.
 */
#include "platform/art_folder.h"

#include <fstream>

#include "display/manifest.h"

namespace platform {

// A program at /opt/app/bin/run gives /opt/app/art, whatever the working directory is.
ArtFolder::ArtFolder(Keep keep)
    : folder_(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "art"),
      keep_(keep) {}

std::shared_ptr<const display::Symbol> ArtFolder::scene(const std::string& name) {
    // Only Keep::Always fills the map; otherwise every call reads the file again.
    if (const auto known = kept_.find(name); known != kept_.end()) return known->second;
    auto symbol = std::make_shared<const display::Symbol>(read(name));
    if (keep_ == Keep::Always) kept_[name] = symbol;
    return symbol;
}

display::Symbol ArtFolder::read(const std::string& name) const {
    const std::filesystem::path file = folder_ / (name + ".json");
    std::ifstream stream(file);
    if (!stream) throw display::ArtError("the baked art is missing: " + file.string());
    try {
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        return display::readManifest(text);
    } catch (const display::ArtError& error) {
        // Thrown anew to add the path, which readManifest is not given.
        throw display::ArtError("the baked art is damaged: " + file.string() + ": " + error.what());
    }
}

}  // namespace platform
