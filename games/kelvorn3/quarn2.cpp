#include "games/kelvorn3/quarn2.h"

#include "games/kelvorn3/kelvorn3.h"

namespace kelvorn3 {
namespace {

constexpr Point kShowcase{440, 230};  ///< Where whatever is taken is shown enlarged.

}  // namespace

launcher::GameSlot slot() { return slotFor<Quarn2, MyVar2>("Kelvorn-3"); }

Quarn2::Quarn2(const launcher::Host& host, MyVar2& state) : Game(host, "kelvorn3/game", state), s(state) {
    description.total = Crab;
    description.escaped = s.key_hitted;
    description.pauses = true;
    description.navigation = {.step = 10ms, .zoomStep = 10ms};
    description.scroller = {.step = 347, .upperBound = -2000, .lowerBound = 0};
    // The bubbles that rise in front of every room.
    static constexpr const char* kBubbles = "bub";
    description.timelineClips.push_back({.path = kBubbles});
    description.hooks = {
        .settle = [this] { settle(); },
        .zoomChanged = [this] { (*this)[kBubbles].visible = !zoom.MClip(); },
    };
    describeHandling();
    describeStacks();
    describeDrops();
    describeExamineViews();

    addBow();
    addDeck();
    addCabin();
    addHold();
}

void Quarn2::describeHandling() {
    description.handling = {
        .take = Event::Down,
        .takePiece = Event::Down,
        .pickUpSound = false,
        .flight = {{.duration = 500ms, .to = kShowcase, .scale = 3},
                   {.duration = 300ms, .scale = 1},
                   {.duration = 300ms, .to = Point{40, 110}, .ease = Ease::SineIn}},
        .takesPieceAtPress = true,
        .returnFlight = 300ms,
        .missDebounce = 100ms,
        .zone = "w1",
    };
}

void Quarn2::describeStacks() {
    const auto popUp = [this](Item item, Time shrinking) {
        const Flight legs{{.duration = 500ms, .scale = 3}, {.duration = shrinking, .scale = 1}};
        return [=, this] { flights.popUp(item, {.at = kShowcase, .legs = legs}); };
    };
    description.stacks = {{Shell, &s.shellCount, popUp(Shell, 300ms)},
                          {Pearl, &s.pearlCount, popUp(Pearl, 200ms)}};
}

void Quarn2::settle() {
    // The spanner is gone with the fourth bolt, so nothing else could open the plate.
    if (spent(Spanner)) s.all_spanner_hitted.set();
    // A save closes the holder's view without its button.
    grantShellHolder();
}

}  // namespace kelvorn3
