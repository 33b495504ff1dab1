// Turns an SVG scene into textures and a manifest. The format is told in art/README.md.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "display/manifest.h"
#include "tools/bake/baker.h"

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    fs::path scene;
    fs::path art = "build/art";
    fs::path cache = "build/art-cache";
    std::string name;
    bool inlineOnly = false;

    CLI::App options("Bakes an SVG scene into textures, hit masks and a manifest.");
    options.add_option("scene", scene, "The scene's SVG file")->required();
    options.add_option("--name", name, "What the code calls the scene; default: <module>/<file>");
    options.add_option("--art", art, "The folder of baked art")->capture_default_str();
    options.add_option("--cache", cache, "Where pictures are kept between bakes")->capture_default_str();
    options.add_flag("--inline", inlineOnly, "Only print the scene as one plain SVG file");
    CLI11_PARSE(options, argc, argv);

    // Every step of a filter takes a new canvas; keeping freed ones spares the system clearing them again.
    constexpr int kLargestCanvas = 32 << 20;
    // Blocks below 32 MiB now come from the heap instead of getting a mapping each, which would go
    // back to the system at every free.
    mallopt(M_MMAP_THRESHOLD, kLargestCanvas);
    // Free memory at the top of the heap is kept up to 512 MiB. The product is 2^29, which still
    // fits the int that mallopt takes.
    mallopt(M_TRIM_THRESHOLD, 16 * kLargestCanvas);

    // Made absolute first, since a bare file name has no parent folder to derive the kit folder
    // and the default name from.
    const fs::path folder = absolute(scene).parent_path();
    const fs::path project = PROJECT_SOURCE_DIR;
    const bake::Kit kit(scene, {folder / "kit", project / "engine/art/kit", project / "art/kit"});
    if (inlineOnly) {
        std::cout << toXml(kit.selfContained(kit.expandedScene())) << '\n';
        return 0;
    }
    // The folder that holds the file is left out of the name: /p/harbour/scenes/dock.svg becomes
    // harbour/dock. The slash puts the manifest in a subfolder of the art folder, which writeFile
    // creates.
    if (name.empty()) name = (folder.parent_path().filename() / scene.stem()).string();
    bake::writeFile(art / (name + ".json"), display::writeManifest(bakeScene(kit, {art, cache})));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
