#include "games/brastovine/quarn6.h"

#include "games/brastovine/brastovine.h"

namespace brastovine {
namespace {

constexpr Point kCentre{400, 240};

enum ArrowLook { Plain = 1, Highlighted };

}  // namespace

launcher::GameSlot slot() { return slotFor<Quarn6, MyVar6>("Brastovine"); }

Quarn6::Quarn6(const launcher::Host& host, MyVar6& state) : Game(host, "brastovine/game", state), s(state) {
    description.total = Rod;
    description.pauses = true;
    description.hooks.settle = [this] {
        showRevealedLooks();
        showLenses();
        armArrowHighlights();
    };
    describeHandling();
    describeStacks();
    describeExamineViews();
    describeDrops();

    addPlatform();
    addYard();
    addJunction();
    addSiding();
    addSteps();
    addHall();
    addShed();
    addOffice();
}

void Quarn6::describeHandling() {
    description.handling = {
        .glows = true,
        .flight = {{.duration = 500ms, .to = kCentre, .scale = 2},
                   {.duration = 300ms, .scale = 1},
                   {.duration = 300ms, .to = Point{40, 110}, .ease = Ease::SineIn}},
        .pressSound = true,
        .returnFlight = 100ms,
        .missDebounce = 100ms,
    };
}

void Quarn6::describeStacks() {
    const Flights::PopUp popUp{.at = kCentre,
                               .legs = {{.duration = 500ms, .scale = 2},
                                        {.duration = 500ms, .scale = 1},
                                        {.duration = 100ms, .alpha = 0}},
                               .glows = true};
    const auto stack = [&](Item item, Count& count, Flag& inStrip) {
        return Stack{.item = item,
                     .counter = &count,
                     .furtherPiece = [this, item, popUp] { flights.popUp(item, popUp); },
                     .changed = [&inStrip](bool held) { inStrip.set(held); }};
    };
    description.stacks = {stack(Wheel, s.wheelCount, s.obj1Num), stack(Horn, s.hornCount, s.obj2Num),
                          stack(Ants, s.antCount, s.obj15Num)};
}

/// Only a look: the arrows work without being pointed at first, as they must for a finger.
void Quarn6::armArrowHighlights() {
    for (const char* name : {"Right_btn", "Left_btn", "Up_btn", "Down_btn"}) {
        Clip& arrow = (*this)[name];
        arrow.gotoAndStop(Plain);
        arrow.on(Event::Over, [&arrow] { arrow.gotoAndStop(Highlighted); });
        arrow.on(Event::Out, [&arrow] { arrow.gotoAndStop(Plain); });
    }
}

}  // namespace brastovine
