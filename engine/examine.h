#pragma once

#include "engine/description.h"

namespace engine {

/// Shows one held item close up: in a panel over the scene or, in a game without one, as a scene.
class Examine {
public:
    explicit Examine(Game& game) : game_(game) {}

    /// Null if the views are scenes.
    Clip* panel() const;
    /// The frame that the open panel shows; 0 if it is closed or there is none.
    int view() const;

    /// Opens the item's view; false if the item is to be dragged instead.
    bool open(Item item);
    /// Closes the view, as its button does.
    void btncloserfuns();
    /// Shows the close button if a view is open.
    void showCloseButton();
    void reset();

private:
    /// The clip whose frames the views are.
    Clip& timeline() const;
    bool showing() const;

    Game& game_;
};

}  // namespace engine
