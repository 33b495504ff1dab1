// Plays a route in the real app's window with real X pointer events. A headless twin plays along: it says
// where to tap, and what the window has to show after each step. Run it under a 1600 x 960 Xvfb.
//     real_window ROUTE [--in-time]
// --in-time keeps to the twin's clock and compares only the last picture, for puzzles that depend on timing.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <thread>
#include <utility>

#include "platform/sdl/camera.h"
#include "platform/temporary_folder.h"
#include "tools/replay/player.h"
#include "tools/replay/steps.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPixelsPerUnit = 2;
constexpr auto kPatience = 60s;
/// Lets the real app, which hears of everything a little later, finish what its twin has finished.
constexpr auto kSlack = 250ms;

bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }  // NOLINT(cert-env33-c)

class RealApp {
public:
    explicit RealApp(fs::path program) : program_(std::move(program)) { start(); }
    ~RealApp() { kill(process_, SIGKILL); }
    RealApp(const RealApp&) = delete;
    RealApp& operator=(const RealApp&) = delete;

    void closeAndStartAgain() {
        int status = 0;
        kill(process_, SIGTERM);
        if (waitpid(process_, &status, 0) < 0 || status != 0)
            throw replay::Failure("the app did not end cleanly");
        start();
    }

    void send(const std::string& command) const {
        fmt::print(xdotool_.get(), "{}\n", command);
        if (std::fflush(xdotool_.get()) != 0) throw replay::Failure("xdotool has gone");
    }

private:
    void start() {
        std::string name = program_;
        std::array<char*, 2> arguments{name.data(), nullptr};
        if (posix_spawn(&process_, name.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
            !shell("timeout 60 xdotool search --sync --onlyvisible --name 'Six Escapes' >/dev/null")) {
            throw replay::Failure("the app opened no window");
        }
    }

    fs::path program_;
    pid_t process_ = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> xdotool_{popen("xdotool -", "w"), pclose};  // NOLINT(cert-env33-c)
};

/// The tolerance is far below an icon; with --in-time it also covers a score that differs by a tick.
void awaitPicture(const fs::path& expected, int tolerance, const std::string& where) {
    const std::string compare = fmt::format(
        "[ $(import -window root ppm:- | convert - '{}' -scale 400x240 -fuzz 15% -metric AE -compare "
        "-format '%[distortion]' info:) -lt {} ]",
        expected.string(), tolerance);
    for (const auto end = Clock::now() + kPatience; !shell(compare);) {
        if (Clock::now() < end) continue;
        shell("import -window root real_window.png");
        throw replay::Failure(where + ": the window does not show what it should; see real_window.png");
    }
}

void playInWindow(const replay::Route& route, bool inTime) {
    const platform::TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::ArtFolder art(platform::ArtFolder::Keep::Always);
    platform::headless::MemoryFiles files;
    platform::Camera camera(art.path());
    RealApp app(art.path().parent_path() / "bin/six-escapes");
    replay::Player twin(art, files);

    auto zero = Clock::now() + 2 * kSlack;
    display::Point sent;
    bool settles = false;
    twin.onButton = [&](bool down) {
        if (down && settles) twin.wait(kSlack);
        app.send(down ? "mousedown 1" : "mouseup 1");
    };
    twin.onMoment = [&] {
        std::this_thread::sleep_until(zero + twin.stage().now());
        const display::Point at = twin.stage().pointer().position() * kPixelsPerUnit;
        if (at != std::exchange(sent, at) && at.x >= 0)
            app.send(fmt::format("mousemove {:.0f} {:.0f}", at.x, at.y));
    };

    for (const replay::Step& step : route) {
        if (step.is("restart")) {
            twin.background();
            app.closeAndStartAgain();
            zero = Clock::now();
        }
        settles = step.is("tap") || step.is("drag") || step.is("item") || step.is("open") || step.is("new") ||
                  step.is("continue") || step.is("type");
        play(twin, step);
        if (step.is("type")) app.send("type " + step.arguments[1]);
        if (settles) twin.wait(kSlack);
        if (inTime && &step != &route.back()) continue;
        camera.shoot(display::drawList(twin.stage()), home.path() / "expected.jpg");
        awaitPicture(home.path() / "expected.jpg", inTime ? 600 : 40, step.where);
        zero = Clock::now() - std::chrono::duration_cast<Clock::duration>(twin.stage().now());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw replay::Failure("usage: real_window ROUTE [--in-time]");
    playInWindow(replay::parseRoute(replay::readFile(argv[1]), argv[1]), argc > 2);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
