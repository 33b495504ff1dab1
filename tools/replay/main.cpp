// Plays routes against the whole app, headless. See README.md beside this file.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "platform/sdl/camera.h"
#include "platform/temporary_folder.h"
#include "tools/replay/checks.h"
#include "tools/replay/steps.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    // When empty, the records go to a temporary folder.
    fs::path data;
    // When empty, no picture is written after the steps.
    fs::path shots;
    bool audit = false;
};

/// The seeds "FIRST-LAST", or the one seed "FIRST".
struct Seeds {
    unsigned first = 0;
    unsigned last = 0;
};

Seeds parseSeeds(const std::string& text) {
    Seeds seeds;
    const char* end = text.data() + text.size();
    std::from_chars_result read = std::from_chars(text.data(), end, seeds.first);
    // A lone "5" is the range 5 to 5; "3-9" has its last seed overwritten by the second read.
    seeds.last = seeds.first;
    if (read.ec == std::errc{} && read.ptr != end && *read.ptr == '-')
        read = std::from_chars(read.ptr + 1, end, seeds.last);
    // Turns away text without a number, "3-" with nothing after the dash, anything left over such
    // as "3-9x", and a range that runs backwards such as "9-3".
    if (read.ec != std::errc{} || read.ptr != end || seeds.last < seeds.first)
        throw std::invalid_argument("--monkey: expected SEED or FIRST-LAST, found " + text);
    return seeds;
}

/// Each seed in turn; a seed that fails is told, and the rest are still played.
bool survivesMonkey(platform::ArtFolder& art, const fs::path& file, const replay::Route& route, Seeds seeds) {
    int bursts = 0;
    std::vector<unsigned> failed;
    for (unsigned seed = seeds.first; seed <= seeds.last; ++seed) {
        try {
            // A seed that throws adds nothing here, not even the bursts it had survived.
            bursts += replay::checkWithMonkey(art, route, seed);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            failed.push_back(seed);
        }
    }
    const std::string range = fmt::format("seeds {} to {}", seeds.first, seeds.last);
    // For a single seed the error printed above already says it all, so only a range gets this
    // summary.
    if (seeds.first < seeds.last && !failed.empty())
        std::cerr << fmt::format("{}: {} of {} failed: {}\n", file.string(), failed.size(), range,
                                 fmt::join(failed, ", "));
    if (failed.empty())
        fmt::print("{}: {} bursts survived{}\n", file.string(), bursts,
                   seeds.first < seeds.last ? ", from " + range : "");
    return failed.empty();
}

void playRoute(platform::ArtFolder& art, const fs::path& file, const replay::Route& route,
               const Options& options) {
    // Declared before the files and the player so that it is destroyed after them, as they may
    // still use the folder.
    const platform::TemporaryFolder scratch;
    platform::DiskFiles files(options.data.empty() ? scratch.path() : options.data);
    replay::Player player(art, files);

    std::optional<platform::Camera> camera;
    player.shoot = [&](const fs::path& picture) {
        // The camera is made for the first picture and then kept, so a run that takes none does
        // without it.
        if (!camera) camera.emplace(art.path());
        camera->shoot(display::drawList(player.stage()), picture);
    };

    display::DrawList shown;
    for (const replay::Step& step : route) {
        play(player, step);
        try {
            // Only an idle game is audited; while something still plays or settles, the areas are
            // not yet where the player will find them.
            if (options.audit && player.idle()) {
                replay::auditTapAreas(player.stage().root());
                replay::auditAdCloseAreas(player.stage().root());
            }
        } catch (const replay::Failure& failure) {
            // The audit knows only clips, so the place of the step is added here.
            throw replay::Failure(step.where + ": after this step, " + failure.what());
        }
        // Compared with the last picture written, not with the step before. It starts as an empty
        // list, so the first step that draws something is shot.
        if (options.shots.empty() || display::drawList(player.stage()) == shown) continue;
        shown = display::drawList(player.stage());
        // What follows the last colon: a place ending in ":12" in a route named a.play gives
        // "a-0012.png", padded so that the pictures sort in the order of the lines.
        const std::string line = step.where.substr(step.where.rfind(':') + 1);
        player.shoot(options.shots / fmt::format("{}-{:0>4}.png", file.stem().string(), line));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<fs::path> files;
    Options options;
    bool interrupt = false;
    std::string seeds;

    CLI::App commandLine("Plays .play files against the whole app, headless and on a stepped clock.");
    commandLine.add_option("files", files, "The routes")->required();
    commandLine.add_option("--data", options.data, "Keep the records in this folder");
    commandLine.add_option("--shots", options.shots,
                           "Write a PNG here after each step that changed the screen");
    commandLine.add_flag("--audit", options.audit,
                         "Check after each step that tap areas fit a finger and do not overlap");
    commandLine.add_flag("--interrupt", interrupt,
                         "Check that a save at any moment leaves a game that can be finished");
    commandLine.add_option("--monkey", seeds,
                           "Check bursts of random input along the route, from this seed or from each of "
                           "the seeds FIRST-LAST");
    CLI11_PARSE(commandLine, argc, argv);

    const bool monkey = !seeds.empty();
    // Parsed before any route is played, so a bad range stops the run at once.
    const Seeds range = monkey ? parseSeeds(seeds) : Seeds{};
    platform::ArtFolder art(platform::ArtFolder::Keep::Always);
    bool held = true;
    for (const fs::path& file : files) {
        const replay::Route route = replay::parseRoute(replay::readFile(file), file.string());
        // A game that cannot be finished throws and ends the run, later files included, whereas a
        // failing monkey seed lets them go on.
        if (interrupt)
            fmt::print("{}: {} different saves, each played to the end\n", file.string(),
                       checkInterruptions(art, route));
        // The call stands left of the && so that the monkey still plays this file after an earlier
        // one has failed.
        if (monkey) held = survivesMonkey(art, file, route, range) && held;
        // Either check replaces the plain run, so --data, --shots and --audit have no effect
        // beside them.
        if (interrupt || monkey) continue;
        playRoute(art, file, route, options);
        fmt::print("{}: {} steps held\n", file.string(), route.size());
    }
    return held ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
