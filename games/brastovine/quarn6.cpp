/*
 * Describes the game to the engine and offers it to the launcher. The constructor first fills in
 * the description, from handling and stacks to examine views and drops, and then adds the rooms.
 * The settle hook shows the lenses and arms the arrows' highlights. All this shares the one state
 * that the constructor is given.
 */
#include "games/brastovine/quarn6.h"

#include "games/brastovine/brastovine.h"

namespace brastovine {
namespace {

enum ArrowLook { Plain = 1, Highlighted };

}  // namespace

launcher::GameSlot slot() { return slotFor<Quarn6, MyVar6>("Brastovine"); }

Quarn6::Quarn6(const launcher::Host& host, MyVar6& state) : Game(host, "brastovine/game", state), s(state) {
    // Rod has the highest id, 21, and the ids run from 1 without a gap, so it serves as the number
    // of items; a new last item must replace it here.
    description.total = Rod;
    description.escaped = s.enter_hitted;
    description.pauses = true;
    description.hooks.settle = [this] {
        showLenses();
        armArrowHighlights();
    };
    for (const engine::chrome::Arrow& arrow : engine::chrome::kArrows)
        description.timelineClips.push_back({.path = arrow.clip, .frames = {Plain, Highlighted}});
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
    // Must come first, since it replaces the whole handling and would undo the two settings below.
    description.handling = showyHandling(100ms);
    description.handling.pressSound = true;
    description.handling.missDebounce = 100ms;
}

void Quarn6::describeStacks() {
    description.stacks = {showyStack(*this, Wheel, s.wheelCount, s.obj1Num),
                          showyStack(*this, Horn, s.hornCount, s.obj2Num),
                          showyStack(*this, Ants, s.antCount, s.obj15Num)};
}

/// Only a look: the arrows work without being pointed at first, as they must for a finger.
void Quarn6::armArrowHighlights() {
    for (const engine::chrome::Arrow& each : engine::chrome::kArrows) {
        Clip& arrow = (*this)[each.clip];
        arrow.gotoAndStop(Plain);
        arrow.on(Event::Over, [&arrow] { arrow.gotoAndStop(Highlighted); });
        arrow.on(Event::Out, [&arrow] { arrow.gotoAndStop(Plain); });
    }
}

}  // namespace brastovine
