#pragma once

#include "engine/content.h"

namespace kelvorn3 {

/// Six places, `m1` to `m6`, each showing one of five pictures or the blank. A picture is selected and
/// then moved into the blank, until every place shows the frame of its own number. Attach it to its
/// board: it starts from the same layout each time.
class SwapPuzzle {
public:
    SwapPuzzle(engine::Game& game, engine::Clip& board, engine::Opening opening);

    /// What it looks up on its board: the places, with the frames of their pictures and of the blank, and
    /// the marks of the selected place and of a refused move.
    static const std::vector<engine::LookedUp>& parts();

private:
    engine::Clip& tile(int place) const;
    void tap(int place);
    void select(int place);
    /// Marks the place for a moment: the selected picture may not move there.
    void refuse(int place);
    void slide(int from, int to);
    void land(int from, int to);
    bool solved() const;

    engine::Game& game_;
    engine::Clip& board_;
    engine::Opening opening_;
    int selected_ = 0;  ///< A place; 0 for none.
    display::Timer refusal_{};
};

}  // namespace kelvorn3
