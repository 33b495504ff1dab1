// Measures the app in its real window. Prints "name value" lines, which the script `run` tabulates.
//     bench picture | first-frame | still | play ROUTE...
#include <fmt/format.h>

#include <iostream>
#include <set>
#include <thread>

#include "display/draw_list.h"
#include "platform/sdl/window.h"
#include "tools/bench/measure.h"
#include "tools/replay/player.h"
#include "tools/replay/steps.h"

namespace {

using bench::milliseconds;
using platform::ArtFolder;

constexpr int kGames = 6;

/// A room's full picture, for the bare window to show.
void printPicture(ArtFolder& art) {
    fmt::print("{}\n", (art.path() / art.scene("kelvorn/main")->children.at(0).picture->texture).string());
}

void measureFirstFrame(ArtFolder& art) {
    platform::Window window(art.path());
    app::App app(art, window.device(), app::games());
    window.update(app.stage);
    window.draw(app.stage);
    fmt::print("{:.3f}\n", milliseconds());
}

/// What counts as another scene: a frame of the game, a zoom spot or an examine view.
std::string sceneOf(const replay::Player& player) {
    const engine::Game* game = player.engineGame();
    if (!game) return {};
    return fmt::format("{} {} {} {}", game->state.recordName, game->currentFrame(),
                       game->state.TopCount.value, game->examine.view());
}

/// Plays every route with every moment drawn. The time of a moment includes the app's handling of it.
void measurePlay(replay::Player& player, platform::Window& window, const std::vector<std::string>& routes) {
    std::vector<double> frames;
    std::vector<double> scenes;
    std::set<std::string> seen{""};
    double start = milliseconds();
    player.onMoment = [&] {
        const bool drew = window.draw(player.stage());
        const double time = milliseconds() - start;
        const engine::Game* game = player.engineGame();
        if (seen.insert(sceneOf(player)).second) {
            scenes.push_back(time);
        } else if (drew && game && (game->hand.dragging() || game->flights.flying() || game->gameStatus)) {
            frames.push_back(time);
        }
        start = milliseconds();
    };
    for (const std::string& file : routes) {
        replay::play(player, replay::parseRoute(replay::readFile(file), file));
        player.tap("hm_btn");
        player.tap("hmeYesBtn");
    }
    player.onMoment = {};
    fmt::print("frame {:.1f}\nscene {:.1f}\n", bench::percentile(frames, 99), bench::percentile(scenes, 99));
    fmt::print("memory {:.0f}\n", bench::peakMebibytes());
}

void measureSwitching(replay::Player& player, platform::Window& window, int games) {
    const auto switchGames = [&](int times) {
        for (int i = 0; i < times; ++i) {
            player.open(i % games + 1);
            for (const char* button : {"play_btn", "next_btns", "hm_btn", "hmeYesBtn"}) {
                window.draw(player.stage());
                player.tap(button);
            }
        }
        return bench::residentMebibytes();
    };
    // Whole rounds, so that the same pictures are loaded at both readings.
    const double before = switchGames(3 * kGames);
    fmt::print("growth {:.1f}\n", switchGames(17 * kGames) - before);
}

/// The real loop, on the real clock, in a room with both ticks running.
void measureStillScene(ArtFolder& art) {
    constexpr double kDuration = 10'000;
    platform::headless::MemoryFiles files;
    replay::Player player(art, files);
    replay::play(player, replay::parseRoute("open 1\nnew", "still scene"));
    platform::Window window(art.path());
    std::this_thread::sleep_for(player.stage().now());  // Until the window's clock has caught up.

    int drawn = 0;
    const auto run = [&](double duration) {
        for (const double end = milliseconds() + duration; milliseconds() < end;
             window.wait(player.stage())) {
            window.update(player.stage());
            drawn += window.draw(player.stage()) ? 1 : 0;
        }
    };
    run(1000);
    drawn = 0;
    const double cpu = bench::cpuMilliseconds();
    run(kDuration);
    fmt::print("still_frames {}\nstill_cpu {:.2f}\n", drawn,
               (bench::cpuMilliseconds() - cpu) / kDuration * 100);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string& what = arguments.at(0);
    ArtFolder art(ArtFolder::Keep::WhileShown);
    if (what == "picture") printPicture(art);
    if (what == "first-frame") measureFirstFrame(art);
    if (what == "still") measureStillScene(art);
    if (what == "play") {
        platform::headless::MemoryFiles files;
        platform::Window window(art.path());
        replay::Player player(art, files);
        measurePlay(player, window, {arguments.begin() + 1, arguments.end()});
        measureSwitching(player, window, argc - 2);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
