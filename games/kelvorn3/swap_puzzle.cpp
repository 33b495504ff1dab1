/*
 * Runs a sliding puzzle of five pictures and a blank on six places. The frames of the tiles are
 * the whole arrangement; beyond them only the selected place is remembered. A tap selects a
 * picture, and a tap on the blank then slides it there or refuses. Each landing checks for the
 * solution, which disarms the tiles and starts the opening that the caller passed in.
 */
#include "games/kelvorn3/swap_puzzle.h"

#include <set>

#include "engine/game.h"
#include "engine/patterns.h"

namespace kelvorn3 {

using namespace engine;

namespace {

constexpr int kPlaces = 6;
// The blank's look has the number of the last place, so the solved board has its gap on place 6.
constexpr int kBlank = 6;
constexpr Time kSlideTime = 400ms;
constexpr const char* kChosen = "chosen";
constexpr const char* kRefused = "refused";

/// The frame with which each place starts.
constexpr std::array<int, kPlaces> frmArr{3, 5, 1, 2, 4, kBlank};

/// No groove joins places 2 and 3, and the one from 6 to 5 runs one way.
bool mayMove(int from, int to) {
    // Row `from - 1` lists where a picture may go. Place 5 lacks 6, so at the start, with the
    // blank on 6, the picture on 5 cannot move first.
    static const std::array<std::set<int>, kPlaces> nextArr{
        {{2, 3, 4, 5, 6}, {1, 4, 5, 6}, {1, 4, 5, 6}, {1, 2, 3, 5, 6}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}}};
    return nextArr.at(from - 1).contains(to);
}

}  // namespace

SwapPuzzle::SwapPuzzle(Game& game, Clip& board, Opening opening)
    : game_(game), board_(board), opening_(std::move(opening)) {
    for (int place = 1; place <= kPlaces; ++place) {
        tile(place).gotoAndStop(frmArr.at(place - 1));
        // The handlers hold `this`, so the puzzle must outlive the armed tiles.
        tile(place).arm(Event::Click, [this, place] { tap(place); });
    }
}

const std::vector<LookedUp>& SwapPuzzle::parts() {
    static const std::vector<LookedUp> parts = [] {
        std::vector<Frame> looks;
        for (int look = 1; look <= kBlank; ++look) looks.emplace_back(look);
        std::vector<LookedUp> all;
        // The places must come first in the list, since tile() uses the place's number less one as
        // the index.
        for (std::string& place : numbered("m", kPlaces)) all.push_back({std::move(place), looks});
        all.push_back({kChosen});
        all.push_back({kRefused});
        return all;
    }();
    return parts;
}

Clip& SwapPuzzle::tile(int place) const { return board_[parts().at(place - 1).path]; }

void SwapPuzzle::tap(int place) {
    // With a picture already selected, a tap on any picture only clears the selection; it does not
    // switch to the new one.
    if (tile(place).currentFrame() != kBlank) return select(selected_ == 0 ? place : 0);
    if (selected_ == 0) return;
    mayMove(selected_, place) ? slide(selected_, place) : refuse(place);
}

void SwapPuzzle::select(int place) {
    selected_ = place;
    // Place 0 matches no tile, so it puts out every glow, including the one that slide() gave the
    // blank.
    for (int each = 1; each <= kPlaces; ++each) tile(each).glow = each == place;
    showPick(board_[kChosen], place != 0 ? &tile(place) : nullptr);
}

// The selection is kept.
void SwapPuzzle::refuse(int place) { showRefusal(board_[kRefused], tile(place).position, refusal_); }

void SwapPuzzle::slide(int from, int to) {
    game_.DisabledFunc(board_);
    Clip& picture = tile(from);
    Clip& blank = tile(to);
    blank.glow = true;
    board_[kChosen].visible = false;
    picture.raise();
    // Tweens of one length end in the order in which they were started.
    blank.tween({.duration = kSlideTime, .to = picture.position});
    picture.tween({.duration = kSlideTime, .to = blank.position, .then = [=, this] { land(from, to); }});
}

/// The clips belong to their places: they go home and exchange their frames instead.
void SwapPuzzle::land(int from, int to) {
    std::swap(tile(from).position, tile(to).position);
    // The picture's frame has to be copied before the next line blanks it. Moving from place 3 to
    // 6 at the start leaves look 1 on 6 and the blank on 3.
    tile(to).gotoAndStop(tile(from).currentFrame());
    tile(from).gotoAndStop(kBlank);
    select(0);
    game_.EnabledFunc(board_);
    if (!solved()) return;
    // Disarmed first, so that no tap can move a picture while the opening plays.
    for (int place = 1; place <= kPlaces; ++place) tile(place).disarm();
    opening_.start(game_, board_);
}

bool SwapPuzzle::solved() const {
    for (int place = 1; place <= kPlaces; ++place) {
        if (tile(place).currentFrame() != place) return false;
    }
    return true;
}

}  // namespace kelvorn3
