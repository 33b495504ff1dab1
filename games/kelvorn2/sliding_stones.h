#pragma once

#include "engine/content.h"

namespace kelvorn2 {

/// Four stones s1 to s4 in two rows of four holes, hit1 to hit8. One tap picks a stone and the next
/// slides it to an empty neighbour. The board starts anew whenever it is shown.
class SlidingStones {
public:
    SlidingStones(engine::Game& game, engine::Clip& board, engine::Opening opening);

    /// The children of the board that it looks up.
    static const std::vector<engine::LookedUp>& parts();

private:
    /// The hole of each stone.
    using Placement = std::array<int, 4>;
    static constexpr Placement kStart{1, 2, 4, 8};
    static constexpr Placement kGoal{4, 6, 1, 7};

    void swap_fun(int hole);
    void pick(std::optional<int> stone);
    /// Marks the hole for a moment: the picked stone may not slide there.
    void refuse(int hole);
    void slide(int stone, int hole);
    void tweenEndFun(int stone, int hole);
    std::optional<int> stoneIn(int hole) const;
    engine::Clip& holeClip(int hole) const;
    engine::Clip& stoneClip(int stone) const;

    engine::Game& game_;
    engine::Clip& board_;
    engine::Opening opening_;
    Placement holes_ = kStart;
    std::optional<int> picked_;  ///< A stone, counted from 0.
    display::Timer refusal_{};
};

}  // namespace kelvorn2
