#include "platform/art_folder.h"

#include <fstream>

#include "display/manifest.h"

namespace platform {

std::filesystem::path ArtFolder::besideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "art";
}

const display::Symbol& ArtFolder::scene(const std::string& name) {
    if (const auto known = scenes_.find(name); known != scenes_.end()) return known->second;

    const std::filesystem::path file = folder_ / (name + ".json");
    std::ifstream stream(file);
    if (!stream) throw display::ArtError("the baked art is missing: " + file.string());
    try {
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        return scenes_.emplace(name, display::readManifest(text)).first->second;
    } catch (const display::ArtError& error) {
        throw display::ArtError("the baked art is damaged: " + file.string() + ": " + error.what());
    }
}

}  // namespace platform
