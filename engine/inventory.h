#pragma once

#include "engine/description.h"

namespace engine {

/// What the player holds, and the strip `pannals` that shows it.
class Inventory {
public:
    explicit Inventory(Game& game);

    std::vector<Item> array;  ///< The items held, newest first.

    bool holds(Item item) const { return std::ranges::count(array, item) > 0; }
    Clip& icon(Item item) const;
    /// Null if the item is no counted stack.
    const Stack* stack(Item item) const;
    int capacity() const;

    /// Picks an item up, or adds a piece to its stack.
    void take(Item item, const Action& beforeFlight = {});
    /// Puts the item in front and flies it into the strip.
    void subtakeInv(Item item);
    /// Puts the item in front from this turn on, so that a save has it, and leaves its flight to come:
    /// subtakeInv flies it in, or the flight that it shares with another item.
    void hold(Item item);
    /// Takes an item out of the strip. If it is not held, nothing changes.
    void useUp(Item item);
    /// The same as an action, for a table.
    Action usingUp(Item item) {
        return [this, item] { useUp(item); };
    }
    /// Gives the icon of an examined item the look that its view's `revealed` calls for.
    void showLook(Item item) const;
    /// The same for every examined item. A continue does it before the strip is laid out, so that the
    /// first frame shows them, and a view does it as it closes, whatever its animation had reached.
    void showLooks() const;
    void changeCount(const Stack& stack, int by) const;

    /// Lays the held icons on their slots, parks the others and writes the badges.
    void funloop() const;
    void showIcons() const;
    /// Arms the icons and the scroller.
    void inventrys();
    void disarmIcons() const;
    void reset();

private:
    Clip& content() const;
    Clip* slot(std::size_t index) const;
    void writeBadge(const Stack& stack) const;
    void scroll(double by);
    void dimArrows() const;

    Game& game_;
    double startY_;
};

}  // namespace engine
