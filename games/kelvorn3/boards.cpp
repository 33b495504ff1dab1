// The close-ups that take several steps: the bolt plate, the two boards and the exit.
#include "games/kelvorn3/quarn2.h"
#include "games/kelvorn3/swap_puzzle.h"

namespace kelvorn3 {
namespace {

// A bolt's rest frame. The frame before it, 37, is where the spanner's return is decided and the
// plate is tested.
constexpr int kBoltOut = 38;

}  // namespace

Content Quarn2::boltPlate() {
    const auto openAfterLastBolt = [this] {
        // All four flags must be set, so the plate stays shut while a bolt is still in.
        if (spent(Spanner)) scene()[kBoltPlate].gotoAndPlay(2);
    };
    Content plate;
    int number = 0;
    for (const Flag* undone : bolts()) {
        Content bolt = borrowing(Spanner, *undone, kBoltOut);
        // The numbers must run in the order of bolts(), as in describeDrops(), or a drop would set
        // one bolt's flag and play another's clip.
        plate.child(boltClip(++number), bolt.passing(kBoltOut - 1).run(openAfterLastBolt));
    }
    return plate.followedBy(target(s.all_spanner_hitted)).reward({"sk", Gloves, s.gloves_taken});
}

/// The five conches become the pictures of the swap puzzle.
Content Quarn2::conchCabinet() {
    const Opening opening{.sets = s.chank_solved, .plays = Filled + 1};
    Content cabinet = Content().skipIf(s.chank_solved, "s1").door(cover(Sockets));
    // With all five conches in but the puzzle unsolved, a new visit passes from the cover through
    // frame 2 to the puzzle on frame 3.
    cabinet.at(Sockets).slots(conchSlots()).skipIf(s.all_chank_hitted, Filled);
    cabinet.at(Filled)
        .run([opening](Game& game, Clip& clip) { clip.attach<SwapPuzzle>(game, clip, opening); })
        .looksUp(SwapPuzzle::parts());
    return cabinet.animation(opening.plays, "s1").reward({"sk", Bottle, s.bottle_taken});
}

Content Quarn2::pearlBoard() {
    // No puzzle follows here: the last pearl to go in plays the board from frame 3 to s1.
    Content board = Content().slots(pearlSlots()).skipIf(s.all_pearl_hitted, "s1").door(cover(Sockets));
    return board.animation(Filled, "s1").reward({"sk", Saw, s.saw_taken});
}

Content Quarn2::exitGate() {
    const auto noWayBack = [this] {
        timeCnt = 0;
        // With the button hidden, the player cannot close the spot during the escape.
        scene()[kHold.closer()].visible = false;
    };
    Content gate;
    gate.door({.clip = "w1", .opens = s.gate_clicked, .leadsTo = "s1", .plays = 2}).animation(2, "s1");
    return gate.escape("s2", "s3").passing("s2").run(noWayBack);
}

}  // namespace kelvorn3
