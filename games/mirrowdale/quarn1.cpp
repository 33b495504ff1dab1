/*
 * Fills in the game's description at construction: settings and hooks directly, then stacks,
 * examine views, drops and rooms through their own methods.
 */
#include "games/mirrowdale/quarn1.h"

#include "games/mirrowdale/mirrowdale.h"

namespace mirrowdale {

launcher::GameSlot slot() { return slotFor<Quarn1, MyVar1>("Mirrowdale"); }

Quarn1::Quarn1(const launcher::Host& host, MyVar1& state) : Game(host, "mirrowdale/game", state), s(state) {
    description.total = Box;
    description.scroller = {.step = 350, .upperBound = -1450, .lowerBound = 45};
    description.handling = {
        .flight = {{.duration = 300ms, .to = Point{40, 110}, .ease = Ease::SineIn}},
        .hidesPointer = true,
        .returnFlight = 100ms,
    };
    // A drag can end in any room, so blockMaze checks the current scene before it uses maze_.
    description.hooks = {.settle = [this] { useUpEmptyHolders(); },
                         .dragEnded = [this](Item) { blockMaze(); }};
    // The drop of Key2 on the final box sets this.
    description.escaped = s.key2_hitted;
    describeStacks();
    describeExamineViews();
    describeDrops();

    addFaceTower();
    addFigCourt();
    addPool();
    addSanctum();
    addTerrace();
}

}  // namespace mirrowdale
