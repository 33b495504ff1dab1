/*
 * Plays a route up to a chosen step, lets a seeded monkey loose on the app for a burst of acts,
 * then requires that the game comes to rest, has its inventory in order and can be continued after
 * a restart. Each burst has a new player and empty files, so none inherits the damage of another.
 * They do share one random generator, so the input of a burst also depends on those before it.
 */
#include <random>

#include "display/hit_test.h"
#include "tools/replay/checks.h"
#include "tools/replay/steps.h"

namespace replay {
namespace {

constexpr int kStepsBetweenBursts = 10;
constexpr int kActsPerBurst = 150;

class Monkey {
public:
    Monkey(Player& player, std::mt19937& random) : player_(player), random_(random) {}

    /// It rarely waits for anything to finish.
    void act() {
        // Of 100 acts, about 45 tap something that listens, 30 drag an icon, 10 drag between any
        // two points, 3 type a letter, 4 are device events and 8 only wait.
        const int choice = below(100);
        if (choice < 45) {
            gesture(somethingThatListens(), std::nullopt);
        } else if (choice < 75) {
            gesture(anIcon(), below(4) == 0 ? anywhere() : somethingOnScreen());
        } else if (choice < 85) {
            gesture(anywhere(), anywhere());
        } else if (choice < 88) {
            player_.stage().typeText(std::string(1, static_cast<char>('A' + below(26))));
        } else if (choice < 92) {
            deviceEvent();
        } else {
            pause(1500);
        }
    }

private:
    // From 0 to limit - 1; the limit must not be zero.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    void pause(int mostMilliseconds) { player_.wait(std::chrono::milliseconds(below(mostMilliseconds))); }

    /// Now and then a little off the stage.
    Point anywhere() { return {below(840) - 20.0, below(520) - 20.0}; }

    Point oneOf(const std::function<bool(const Clip&)>& fits) {
        std::vector<Clip*> clips = allClips(player_.stage().root());
        std::erase_if(clips, [&](const Clip* clip) { return !fits(*clip) || !isShown(*clip); });
        // With nothing that fits, any point will do, so an act is never skipped. The middle of the
        // chosen clip may be covered by another, which then gets the press.
        return clips.empty() ? anywhere() : display::tapBounds(*clips[below(clips.size())]).centre();
    }

    /// Mostly not the buttons that lead out of the game.
    Point somethingThatListens() {
        // One time in twelve the buttons named below are allowed as well; they also are whenever
        // pauseBg is on screen.
        const bool anything = below(12) == 0;
        return oneOf([&](const Clip& clip) {
            const std::string& name = clip.name();
            const bool leadsOut = name == "hm_btn" || name == "hmeYesBtn" || name == "hint" ||
                                  name == "pause_btn" || name == "okBtn";
            return clip.listens() && (anything || !leadsOut || player_.sees("pauseBg"));
        });
    }

    Point anIcon() {
        return oneOf([](const Clip& clip) { return clip.listens() && clip.name().starts_with("md"); });
    }

    Point somethingOnScreen() {
        return oneOf([](const Clip& clip) { return clip.symbol().hitArea && !clip.listens(); });
    }

    // Without a second point this is a tap, with one a drag.
    void gesture(Point from, std::optional<Point> to) {
        player_.moveTo(from);
        player_.press();
        pause(60);
        if (to) {
            player_.moveTo(*to);
            // Comes while the pointer is still down, so the app can go to the background or
            // offline in the middle of a drag.
            if (below(10) == 0) deviceEvent();
            pause(120);
        }
        player_.release();
        pause(250);
    }

    void deviceEvent() {
        if (below(2) == 0) {
            player_.background();
            pause(100);
            player_.foreground();
        } else {
            player_.device().setOnline(false);
            pause(1200);
            player_.device().setOnline(true);
        }
    }

    Player& player_;
    std::mt19937& random_;
};

void requireRecovery(Player& player) {
    // A release within the drop debounce is ignored, and leaves a drag for the next one to end.
    player.wait(std::chrono::seconds(1));
    player.release();
    player.settle();
    // The monkey may have left the game, and then there is no inventory or save to look at.
    if (!player.engineGame()) return;
    player.requireInventoryInOrder();

    const engine::Game& game = player.game();
    // Before the first scene and on the end page there is no game under way to continue.
    if (game.currentFrame() < launcher::kFirstSceneFrame || game.currentLabel() == launcher::kEndPage) return;
    // Read before restart(), which destroys the app and with it the game referred to above.
    const int slot = player.hostedSlot();
    // Going to the background is what saves the record that resume() then continues.
    player.background();
    player.restart();
    player.open(slot);
    player.resume();
}

}  // namespace

int checkWithMonkey(display::Library& art, const Route& route, unsigned seed) {
    std::mt19937 random(seed);
    int bursts = 0;
    // Starting at 3, the bursts follow steps 3, 13, 23 and so on. A route shorter than ten steps
    // may get none, if the start falls beyond its end.
    for (std::size_t last = random() % kStepsBetweenBursts; last < route.size();
         last += kStepsBetweenBursts) {
        platform::headless::MemoryFiles files;
        Player player(art, files);
        // Includes the step `last` itself, hence the + 1. It is outside the try, so a route that
        // fails by itself is not blamed on the burst.
        play(player, Route(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(last) + 1));
        try {
            Monkey monkey(player, random);
            for (int act = 0; act < kActsPerBurst; ++act) monkey.act();
            requireRecovery(player);
        } catch (const std::exception& error) {
            throw Failure(route[last].where + ": in the burst after this step, with seed " +
                          std::to_string(seed) + ": " + error.what());
        }
        ++bursts;
    }
    return bursts;
}

}  // namespace replay
