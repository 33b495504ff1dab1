#pragma once

#include "engine/game.h"
#include "games/mirrowdale/state.h"

namespace mirrowdale {

using namespace engine;

class Maze;

/// From a drop to the animation that it starts.
inline constexpr Time kDropWait = 300ms;
/// The examine panel's frame that shows the final box.
inline constexpr int kBoxView = 15;

/// The two shell chests.
enum ChestColour { GreenChest, YellowChest };

/// Mirrowdale: a forest ruin of five rooms in a row, and the box that holds the way out.
class Quarn1 : public Game {
public:
    Quarn1(const launcher::Host& host, MyVar1& state);

private:
    /// One of the ten shells, and the item in whose examine view it lies.
    struct Shell {
        int number;
        Item holder;
        Flag& viewed;
        Flag* potBroken;  ///< Null for a yellow shell, which has no pot around it.
        Flag& uncovered;
        Flag& taken;
    };

    // quarn1.cpp

    // stacks.cpp
    void describeStacks();
    std::vector<Shell> shells() const;
    Content eyePiece(const std::string& clip, Flag& taken);
    /// `view` is the path, in the examine panel, of the clip that holds the piece.
    Content shellPiece(const Shell& shell, const std::string& view);
    /// A further piece, `temp`, flies to its stack's icon; `shrinksTo` is the copy's scale there.
    void flyToIcon(Item item, std::optional<double> shrinksTo, Action landed);
    void useUpEmptyHolders();

    // views.cpp
    void describeExamineViews();
    ExamineView shellView(const Shell& shell);
    Content finalBox();

    // drops.cpp
    void describeDrops();
    /// The slots of the two slot doors, which the drop table fills and their contents show.
    std::vector<Slot> eyeSlots() const;
    std::vector<Slot> hornSlots() const;

    // chests.cpp
    Content shellChests();
    /// The drop rule of a chest's slot, which counts from 0.
    SlotTarget shellChest(ChestColour colour);

    // rooms.cpp
    void addCloseUp(Scene& room, const std::string& hotspot, Scene view, Condition finished);
    void addWaystone(Scene& room, const std::string& hotspot, const std::string& label, Flag& seen);
    void addFaceTower();
    void addFigCourt();
    void addPool();
    void addSanctum();
    void addTerrace();
    void clue_fun();

    // maze.cpp
    void addMaze(Scene& room);
    Content mazeDoor();
    void blockMaze();

    MyVar1& s;
    display::ClipRef temp;  ///< The stack piece last taken.
    Maze* maze_ = nullptr;  ///< It belongs to the maze's scene, and is valid only while that is shown.
};

}  // namespace mirrowdale
