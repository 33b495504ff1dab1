#pragma once

#include "engine/game.h"
#include "games/kelvorn2/places.h"
#include "games/kelvorn2/state.h"

namespace kelvorn2 {

using namespace engine;

/// Kelvorn 2: a sunken palace of four rooms, whose close-ups open in place.
class Quarn3 : public Game {
public:
    Quarn3(const launcher::Host& host, MyVar3& state);

private:
    // quarn3.cpp
    void describeHandling();
    void describeStacks();
    void describeExamineViews();
    void noteZoom();

    // contents.cpp: what the spots and views are made of.
    Spot zoomSpot(spot::Number number, const Content& content) const;
    Content target(deed::Number used) const;
    Content twoUseTarget(deed::Number used);
    Content rewards(Content content, const std::vector<Item>& items, const Action& allTaken) const;
    Spot giving(spot::Number number, Content content, const std::vector<Item>& items) const;
    Action finish(spot::Number number) const;

    // rooms.cpp
    void addCourt();
    void addGarden();
    void addHall();
    void addThroneRoom();
    Content tiedMask();
    void unbarShrineIfLit();
    void showShrineLights();

    // puzzles.cpp
    DialLock tiles(const std::vector<int>& answer, deed::Number clue, deed::Number solved,
                   spot::Number served) const;
    Content tileLock(const std::vector<int>& answer, deed::Number clue, deed::Number solved,
                     spot::Number served) const;
    Content numberLock() const;
    Content buttonLock();
    Content stoneBoard();
    Content turningDials();
    void RotateFun(Clip& clock, std::size_t leg);
    Content gate();
    /// The fish that guard the tank's close-up once it is open, as its content looks them up.
    static std::vector<LookedUp> fishOnGuard();
    void watchFish();
    void FishEnterFun();

    // drops.cpp
    void describeDrops();
    /// The slots of the three slot targets, which the drop table fills and their contents show.
    std::vector<Slot> flowerSlots() const;
    std::vector<Slot> fishSlots() const;
    std::vector<Slot> shieldSlots() const;
    SlotTarget slotTarget(spot::Number number, std::vector<Slot> slots, SlotTarget rest) const;
    bool spent(Item tool) const;
    /// The tool of two uses whose use this is.
    static Item toolFor(deed::Number use);
    void useCheck(Item tool);
    void settleTools();

    MyVar3& s;
    display::Timer fishWatch_{};
};

}  // namespace kelvorn2
