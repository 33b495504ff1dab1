#pragma once

#include "engine/game.h"
#include "games/brastovine/state.h"

namespace brastovine {

using namespace engine;

/// The frames of the examine panel.
enum Views { LighterView = 2, ScrollView, RodView, ScaleView, PaperView, MagnetView, TicketView };

/// Scenes that code goes to by itself, besides the ways between scenes.
constexpr const char* kOffice = "f7";
constexpr const char* kLamps = "f30";  ///< The lamps that the fourth horn lights.

/// Brastovine: a deserted railway halt at dusk, and a railcar that lacks its eight wheels.
class Quarn6 : public Game {
public:
    Quarn6(const launcher::Host& host, MyVar6& state);

private:
    // quarn6.cpp
    void describeHandling();
    void describeStacks();
    void armArrowHighlights();

    // views.cpp
    void describeExamineViews();
    void showLenses();

    // rooms.cpp
    void addPlatform();
    void addYard();
    void addJunction();
    void addSiding();
    void addSteps();
    void addHall();
    void addShed();
    void addOffice();
    /// Shows the platform's right arrow if its gate is unlocked.
    void key_fun();
    /// Goes through the keypad's door.
    void door_fun();

    // drops.cpp
    void describeDrops();
    Content hornBoard();
    Content wheelCar();
    void horn_fun();
    void wheel_fun();

    MyVar6& s;
};

}  // namespace brastovine
