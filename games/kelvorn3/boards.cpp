// The close-ups that take several steps: the bolt plate, the two boards and the exit.
#include "games/kelvorn3/quarn2.h"
#include "games/kelvorn3/swap_puzzle.h"

namespace kelvorn3 {
namespace {

constexpr int kBoltOut = 38;
/// The frames of both boards that follow the cover.
enum Stages { Sockets = 2, Filled = 3 };

}  // namespace

Content Quarn2::boltPlate() {
    const auto openAfterLastBolt = [this] {
        if (spent(Spanner)) scene()[kCabin.content(2)].gotoAndPlay(2);
    };
    Content plate;
    int number = 0;
    for (const Flag* undone : bolts()) {
        Content bolt = borrowing(Spanner, *undone, kBoltOut);
        plate.child("b" + std::to_string(++number), bolt.passing(kBoltOut - 1).run(openAfterLastBolt));
    }
    return plate.followedBy(target(s.all_spanner_hitted)).reward({"sk", Gloves, s.gloves_taken});
}

/// The five conches become the pictures of the swap puzzle.
Content Quarn2::conchCabinet() {
    const std::vector<Slot> conches{{"b1", Conch1, s.chank_hitted1},
                                    {"b2", Conch2, s.chank_hitted2},
                                    {"b3", Conch3, s.chank_hitted3},
                                    {"b4", Conch4, s.chank_hitted4},
                                    {"b5", Conch5, s.chank_hitted5}};
    addSlotTarget({.scene = kCabin.label,
                   .target = kCabin.content(5),
                   .stage = Sockets,
                   .slots = conches,
                   .full = s.all_chank_hitted,
                   .plays = Filled,
                   .debounce = kDebounce});

    const Opening opening{.sets = s.chank_solved, .plays = Filled + 1};
    Content cabinet = Content().skipIf(s.chank_solved, "s1").door(cover(Sockets));
    cabinet.at(Sockets).slots(conches).skipIf(s.all_chank_hitted, Filled);
    cabinet.at(Filled).run(
        [opening](Game& game, Clip& clip) { clip.attach<SwapPuzzle>(game, clip, opening); });
    return cabinet.animation(opening.plays, "s1").reward({"sk", Bottle, s.bottle_taken});
}

Content Quarn2::pearlBoard() {
    const std::vector<Slot> pearls{{"b1", Pearl, s.pearl_hitted1},
                                   {"b2", Pearl, s.pearl_hitted2},
                                   {"b3", Pearl, s.pearl_hitted3},
                                   {"b4", Pearl, s.pearl_hitted4}};
    addSlotTarget({.scene = kHold.label,
                   .target = kHold.content(2),
                   .stage = Sockets,
                   .slots = pearls,
                   .full = s.all_pearl_hitted,
                   .plays = Filled,
                   .debounce = kDebounce});

    Content board = Content().slots(pearls).skipIf(s.all_pearl_hitted, "s1").door(cover(Sockets));
    return board.animation(Filled, "s1").reward({"sk", Saw, s.saw_taken});
}

Content Quarn2::exitGate() {
    const auto noWayBack = [this] {
        timeCnt = 0;
        scene()[kHold.container]["Down_btn"].visible = false;
    };
    Content gate = Content().skipIf(s.key_hitted, "s3");
    gate.door({.clip = "w1", .opens = s.gate_clicked, .leadsTo = "s1", .plays = 2}).animation(2, "s1");
    return gate.escape("s2", "s3").passing("s2").run(noWayBack);
}

}  // namespace kelvorn3
