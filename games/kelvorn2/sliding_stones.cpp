/*
 * Runs the stone puzzle from taps: each hole's click reaches swap_fun, which picks a stone, lets
 * it go or slides it. A slide locks input and tweens the clip, and only when the tween ends does
 * holes_ change and get compared with the goal. Holes count from 1 throughout, while stones count
 * from 0 in holes_ and from 1 in their clip names.
 */
#include "games/kelvorn2/sliding_stones.h"

#include <utility>

#include "engine/game.h"
#include "engine/patterns.h"

namespace kelvorn2 {

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kHoles = 2 * kColumns;
constexpr const char* kHole = "hit";
constexpr const char* kStone = "s";
constexpr const char* kPickMark = "chosen";
constexpr const char* kRefusalMark = "refused";
constexpr Time kSlide = 200ms;
constexpr Time kAfterglow = 200ms;

// True for holes one step apart in a row or column. Subtracting 1 first makes the division give
// row and column: 4 is (0, 3) and 8 is (1, 3), distance 1. Holes 4 and 5 are 1 + 3 = 4 apart, so
// the rows do not wrap.
bool neighbours(int one, int other) {
    const std::div_t a = std::div(one - 1, kColumns);
    const std::div_t b = std::div(other - 1, kColumns);
    return std::abs(a.quot - b.quot) + std::abs(a.rem - b.rem) == 1;
}

}  // namespace

SlidingStones::SlidingStones(Game& game, Clip& board, Opening opening)
    : game_(game), board_(board), opening_(std::move(opening)) {
    for (int hole = 1; hole <= kHoles; ++hole)
        holeClip(hole).arm(Event::Click, [this, hole] { swap_fun(hole); });
}

const std::vector<LookedUp>& SlidingStones::parts() {
    static const std::vector<LookedUp> parts = [] {
        std::vector<LookedUp> all{{kPickMark}, {kRefusalMark}};
        for (const std::string& hole : numbered(kHole, kHoles)) all.push_back({hole});
        for (const std::string& stone : numbered(kStone, static_cast<int>(kStart.size())))
            all.push_back({stone});
        return all;
    }();
    return parts;
}

/// A tap on a hole. With a stone picked, any hole but an empty neighbour just lets it go.
void SlidingStones::swap_fun(int hole) {
    // A tap on an empty hole passes nullopt here, so nothing becomes picked.
    if (!picked_) return pick(stoneIn(hole));
    const int stone = *picked_;
    if (!stoneIn(hole) && neighbours(holes_[stone], hole)) return slide(stone, hole);
    pick(std::nullopt);
    stoneClip(stone).glow = false;
    // Tapping the picked stone's own hole lets it go without a refusal mark.
    if (hole != holes_[stone]) refuse(hole);
}

// Letting go leaves the stone's glow on: swap_fun clears it itself, while a sliding stone shines
// until the afterglow ends.
void SlidingStones::pick(std::optional<int> stone) {
    picked_ = stone;
    showPick(board_[kPickMark], stone ? &stoneClip(*stone) : nullptr);
    if (stone) stoneClip(*stone).glow = true;
}

void SlidingStones::refuse(int hole) { showRefusal(board_[kRefusalMark], holeClip(hole).position, refusal_); }

void SlidingStones::slide(int stone, int hole) {
    pick(std::nullopt);
    game_.DisabledFunc(board_);
    holeClip(hole).glow = true;
    stoneClip(stone).tween(
        {.duration = kSlide, .to = holeClip(hole).position, .then = [=, this] { tweenEndFun(stone, hole); }});
}

void SlidingStones::tweenEndFun(int stone, int hole) {
    holes_[stone] = hole;
    // Each stone has its own goal hole, so s1 must lie in 4 and s2 in 6. The right placement does
    // not count until the clue allows it.
    const bool solved = holes_ == kGoal && opening_.clue.allows();
    if (solved) opening_.start(game_, board_);
    // The glow goes from the stone and the hole that shine now, not from whatever bears their names later.
    const std::array<display::ClipRef, 2> lit{&stoneClip(stone), &holeClip(hole)};
    board_.after(kAfterglow, [this, solved, lit] {
        for (const display::ClipRef& clip : lit) {
            if (clip) clip->glow = false;
        }
        // Once solved, input stays locked until the board has opened.
        if (!solved) game_.EnabledFunc(board_);
    });
}

// The index in holes_ is the stone: at the start hole 8 gives 3, whose clip is s4.
std::optional<int> SlidingStones::stoneIn(int hole) const {
    const auto* found = std::ranges::find(holes_, hole);
    if (found == holes_.end()) return std::nullopt;
    return static_cast<int>(found - holes_.begin());
}

Clip& SlidingStones::holeClip(int hole) const { return board_[kHole + std::to_string(hole)]; }

Clip& SlidingStones::stoneClip(int stone) const { return board_[kStone + std::to_string(stone + 1)]; }

}  // namespace kelvorn2
