#pragma once

#include "engine/game.h"
#include "games/pashkel/state.h"

namespace pashkel {

using namespace engine;

/// Pashkel: a moon temple by the sea, in four rooms whose close-ups open in place.
class Quarn5 : public Game {
public:
    Quarn5(const launcher::Host& host, MyVar5& state);

private:
    // quarn5.cpp
    void describeHandling();
    void describeStacks();
    void describeExamineViews();
    Spot spot(Spots number, const std::string& container, Content content) const;
    /// How the locks open. A clue that is an item is used up.
    Opening opening(Condition clue, Flags sets, std::optional<Item> usesUp = {});

    // drops.cpp
    void describeDrops();
    /// The slots of the four slot targets, which the drop table fills and their contents show.
    std::vector<Slot> dollSlots() const;
    std::vector<Slot> pieceSlots() const;
    std::vector<Slot> diamondSlots() const;
    std::vector<Slot> shellSlots() const;

    // hall.cpp
    void addHall();
    Content wheelSocket();
    Content dollShelf();
    Spot tabletLock();
    Content moonDisc();

    // gate.cpp
    void addGate();
    Spot starShrine();
    /// The shrine has served once its last piece is taken and its diamonds have opened the colour lock.
    void finishShrineIfSpent();
    Content rainLock();

    // garden.cpp
    void addGarden();
    Content colourLock();

    // cove.cpp
    void addCove();
    Content numberLock();
    void hideIdleCloseUp() const;
    Content shellNiche();

    MyVar5& s;
};

}  // namespace pashkel
