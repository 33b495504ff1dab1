/*
 * Plays the route once, going to the background and back at each moment within a scene, and keeps
 * a copy of the files for every record that differs from those before. Then it finishes the game
 * from each of these in a player of its own. Step numbers in an Interruption count in the route
 * split into single taps, so both passes have to use that same split route. A route that does not
 * reach the end page fails before any record is tried.
 */
#include <set>
#include <utility>

#include "platform/storage.h"
#include "tools/replay/checks.h"
#include "tools/replay/steps.h"

namespace replay {
namespace {

using platform::Json;
using platform::headless::MemoryFiles;

struct Interruption {
    MemoryFiles files;
    int slot;
    std::size_t step;        ///< That was playing out.
    std::size_t visitStart;  ///< The first step that was played in the saved scene.
};

/// What the record says of the game, without the clock.
Json progressIn(const std::string& record) {
    Json progress = Json::parse(record);
    // Records that differ in these alone count as one, which saves playing the rest of the route
    // again for each.
    for (const char* key : {"score", "timeCnt", "ans"}) progress.erase(key);
    return progress;
}

bool atEndPage(const Player& player) {
    return player.hostedGame() && player.hostedGame()->currentLabel() == launcher::kEndPage;
}

/// Each of several taps as a step of its own, so that the route can be taken up between them.
Route inSingleTaps(const Route& route) {
    Route single;
    for (const Step& step : route) {
        if (step.form != "tap NAME TIMES") {
            single.push_back(step);
            continue;
        }
        // "tap NAME 3" becomes three steps that keep the text and place of the written one; a
        // count of zero or less leaves none.
        single.insert(single.end(), std::max(0, step.number(1)),
                      {"tap NAME", {step.arguments[0]}, step.text, step.where});
    }
    return single;
}

std::vector<Interruption> interruptEverywhere(display::Library& art, const Player::GameMaker& games,
                                              const Route& route) {
    MemoryFiles files;
    Player player(art, files, games);
    std::vector<Interruption> interruptions;
    std::set<std::string> seen;
    std::size_t step = 0;
    std::size_t visitStart = 0;
    Json scene;

    player.onMoment = [&] {
        const launcher::HostedGame* game = player.hostedGame();
        if (!game || game->currentFrame() < launcher::kFirstSceneFrame || atEndPage(player)) return;
        player.background();
        player.foreground();
        if (player.storedRecord().empty())
            throw Failure("expected going to the background to save, found no record");
        const Json progress = progressIn(player.storedRecord());
        // The step under way led into the new scene, so the visit begins with the next one: a
        // change during step 7 gives 8.
        if (std::exchange(scene, progress["lastFrame"]) != progress["lastFrame"]) visitStart = step + 1;
        if (seen.insert(progress.dump()).second)
            interruptions.push_back({files, player.hostedSlot(), step, visitStart});
    };
    for (; step < route.size() && !atEndPage(player); ++step) play(player, route[step]);
    if (!atEndPage(player)) throw Failure("the route does not reach the end page");
    return interruptions;
}

/// Steps that cannot be played are passed over: the save may already hold what they would do.
bool finishesFrom(std::size_t first, Player& player, const Route& route) {
    for (std::size_t index = first; index < route.size() && !atEndPage(player); ++index) {
        const Step& step = route[index];
        if (step.is("expect") || step.is("shot") || step.is("restart") || step.is("open") || step.is("new"))
            continue;
        try {
            play(player, step);
        } catch (const Failure&) {
            // The step may have failed with the pointer still down. If the game does not settle
            // either, that Failure ends the whole attempt.
            player.release();
            player.settle();
        }
    }
    return atEndPage(player);
}

void requireFinishable(display::Library& art, const Player::GameMaker& games, const Route& route,
                       const Interruption& saved) {
    // With step 9 and visitStart 7 this tries 10, 9, 8, then 7. The first record sets visitStart
    // to at least 1 unless its lastFrame is null, and that keeps the unsigned count from wrapping
    // below zero.
    for (std::size_t first = saved.step + 1; first >= saved.visitStart; --first) {
        // Each attempt plays on its own copy, as it starts again from the same save.
        MemoryFiles files = saved.files;
        Player player(art, files, games);
        player.open(saved.slot);
        player.resume();
        if (finishesFrom(first, player, route)) return;
    }
    throw Failure("the game cannot be finished");
}

}  // namespace

int checkInterruptions(display::Library& art, const Route& written, const Player::GameMaker& games) {
    const Route route = inSingleTaps(written);
    const std::vector<Interruption> interruptions = interruptEverywhere(art, games, route);
    for (const Interruption& saved : interruptions) {
        try {
            requireFinishable(art, games, route, saved);
        } catch (const Failure& failure) {
            const Step& step = route[saved.step];
            throw Failure(step.where + ": " + step.text + ": after a save during this step, " +
                          failure.what());
        }
    }
    return static_cast<int>(interruptions.size());
}

}  // namespace replay
