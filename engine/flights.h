#pragma once

#include "engine/description.h"

namespace engine {

/// The drag copy `called` and its flights. The copy holds the input lock while it flies. A flight
/// replaces the one before it, so every landing puts everything right: the copy, the strip and its icons.
class Flights {
public:
    struct PopUp {
        Point at;
        Flight legs;
        bool glows = false;
        bool sounds = true;  ///< The button sound, as it starts.
    };

    explicit Flights(Game& game) : game_(game) {}

    Clip& called() const;
    bool flying() const { return flying_; }

    /// Shows the copy of an item at the pointer, at rest.
    void lift(Item item);
    void pickUp(Item item);
    /// Shows a stack's further piece, which has no slot to fly to. `then` runs after the landing.
    void popUp(Item item, const PopUp& how, Action then = {});
    void flyBack(Point to);
    /// Puts the copy away at once. A flight that this cuts short lets go of input; other owners keep
    /// their hold.
    void park();

private:
    void fly(Flight legs, Action then);

    Game& game_;
    bool flying_ = false;
};

}  // namespace engine
