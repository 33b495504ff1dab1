/*
 * Builds ready-made targets, locks, rewards and item animations from a few parameters. The content
 * builders chain a waiting frame, a condition that skips ahead and an animation into the open
 * state, while the others fill in rule structures or move a marker clip.
 */
#include "engine/patterns.h"

#include "engine/game.h"

namespace engine {
namespace {

constexpr Point kMiddle{400, 240};
constexpr Point kStripMouth{40, 110};
constexpr Time kRefusalTime = 2s;

}  // namespace

// A condition that already holds skips straight to `rest`, so a finished target does not play
// again.
Content toolTarget(Condition done, Frame waits, Frame plays, const Frame& rest) {
    return Content().at(std::move(waits)).skipIf(std::move(done), rest).animation(std::move(plays), rest);
}

Content cupboard(const std::string& door, Flag& opened) {
    return Content()
        .door({.clip = door, .opens = opened, .leadsTo = "a3", .plays = "a2"})
        .animation("a2", "a3");
}

Content lock(Condition solved, Content::Step arm) {
    return Content().skipIf(std::move(solved), "a3").run(std::move(arm)).animation("a2", "a3");
}

void showPick(Clip& mark, const Clip* picked) {
    mark.visible = picked != nullptr;
    if (picked) mark.position = picked->position;
}

void showRefusal(Clip& mark, Point at, display::Timer& moment) {
    mark.position = at;
    mark.visible = true;
    // Without this, the first timer would hide the mark too early: refusals at 0 s and 1.5 s must
    // hide it at 3.5 s, not at 2 s.
    mark.cancel(moment);
    moment = mark.after(kRefusalTime, [&mark] { mark.visible = false; });
}

DialLock tiles(std::vector<int> answer, Opening opening) {
    // Taken before the answer is moved from, which would leave its size unreliable.
    const int count = static_cast<int>(answer.size());
    return {numbered("a", count), {std::move(answer)}, std::move(opening)};
}

Reward object(Item item, Flag& taken, Action also) {
    return {.clip = "object" + std::to_string(item), .item = item, .taken = taken, .also = std::move(also)};
}

// The three legs take 1.1 s together: grow in the middle, shrink back, then travel to the strip.
Handling showyHandling(Time returnFlight) {
    return {.glows = true,
            .flight = {{.duration = 500ms, .to = kMiddle, .scale = 2},
                       {.duration = 300ms, .scale = 1},
                       {.duration = 300ms, .to = kStripMouth, .ease = Ease::SineIn}},
            .returnFlight = returnFlight};
}

// The callbacks keep references to the game and to `inStrip`, and the stack points to `counter`,
// so all three must outlive it.
Stack showyStack(Game& game, Item item, Count& counter, Flag& inStrip) {
    const Flights::PopUp popUp{.at = kMiddle,
                               .legs = {{.duration = 500ms, .scale = 2},
                                        {.duration = 500ms, .scale = 1},
                                        {.duration = 100ms, .alpha = 0}},
                               .glows = true};
    return {.item = item,
            .counter = &counter,
            .furtherPiece = [&game, item, popUp] { game.flights.popUp(item, popUp); },
            .changed = [&inStrip](bool held) { inStrip.set(held); }};
}

}  // namespace engine
