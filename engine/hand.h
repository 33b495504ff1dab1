#pragma once

#include "engine/description.h"

namespace engine {

/// From the press on an icon, through the drag, to the drop table and its outcomes.
class Hand {
public:
    explicit Hand(Game& game) : game_(game) {}

    Item ans = 0;  ///< The item last pressed.

    bool dragging() const { return dragging_; }
    /// An icon can be pressed.
    bool free() const { return !coomonboo; }
    /// The stack whose count is short of the piece being dragged; null if there is none.
    const Stack* owesPiece() const { return owed_; }

    /// The press on an icon: it examines the item or starts a drag.
    void pannalscontentclicks(Item item);
    /// For a drag in which the game moves the copy itself. The drag area does not apply to it.
    void leaveCopyToGame();
    /// Ends the running drag as a miss.
    void miss();
    /// Settles a deferred drop: the item flies back, or is used up once it is `spent`. If that item is
    /// not waiting for it (after a continue, say), a spent item is just used up.
    void useCheck(Item item, bool spent);
    /// Forgets the drag, without an outcome.
    void reset();

    /// The clip that a rule is about, if the game shows it now.
    Clip* target(const std::string& scene, int view, const std::string& path) const;

private:
    void startDrag();
    void holdPointer();
    void stopDrag();
    void hit_move();
    void hitfunscheck();
    bool matches(const DropRule& rule, const Clip& target) const;
    void drop(const DropRule& rule, Clip& target);
    void coomonremo();
    void placePiece();
    void allhidefun();
    void debounce(Time time);

    Game& game_;
    bool coomonboo = false;  ///< The selection lock: no other icon can be pressed.
    bool abcdefgh = false;   ///< The drop debounce: a release misses.
    Point pressPoint_;
    bool dragging_ = false;
    std::optional<Item> deferred_;
    const Stack* owed_ = nullptr;
    display::Timer areaWatch_{};
};

}  // namespace engine
