// The sea gate, which is the way out.
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {

void Quarn5::addGate() {
    const Opening ballOpens = opening(s.ball_hitted, {s.ballclue_hitted, s.CompleteArr[BallLock]});
    const Content ballLock = spotLock(s.ballclue_hitted, tiles({4, 3}, ballOpens))
                                 .reward({"doll1Num", Doll, s.doll1Num})
                                 .reward(object(Paper, s.obj6Num));
    // The FishCard comes from the garden's colour lock, whose own condition, `color_hitted`, is
    // set by filling the diamond slots of this room's shrine.
    const Opening fishOpens = opening(s.fish_hitted, {s.fishclue_hitted, s.CompleteArr[FishLock]}, FishCard);
    const Content fishLock = spotLock(s.fishclue_hitted, tiles({6, 4, 5, 3}, fishOpens))
                                 .reward(object(Piece5, s.obj21Num))
                                 .reward(object(Piece6, s.obj22Num));
    // `Clip2.ff` is where the drop table takes the Key, which the moon disc gives.
    const Content exit = Content().escape("a2", "a3");

    addRoom({.label = "f1",
             .left = "main",
             .right = "f2",
             .content = Content().reward({"Clip2.object15", BlueDiamond, s.obj15Num}).child("Clip2.ff", exit),
             .spots = {starShrine(), spot(RainLock, "Clip2", rainLock()), spot(BallLock, "Clip2", ballLock),
                       spot(FishLock, "Clip2", fishLock)}});
}

/// The position lock; behind it the diamond slots, which are the colour lock's clue; then two pieces.
Spot Quarn5::starShrine() {
    static constexpr SceneClip kSecondHatch{"f1", "Clip2.mv5.dd", "a5"};
    description.sceneClips.push_back(kSecondHatch);
    const Action openSecondHatch = [this] { scene()[kSecondHatch.path].gotoAndPlay(kSecondHatch.label); };

    Content shrine;
    // The flags decide where a reopened shrine stands: with `positionclue_hitted`,
    // `diamond_hitted` and `obj16Num` set, it skips from "a1" to "a2", "a4" and then "a6", without
    // playing the hatches again.
    shrine.at("a1").skipIf(s.positionclue_hitted, "a2");
    shrine.order(orderLock(6, {5, 1, 3, 4, 6, 2}, opening(s.position_hitted, s.positionclue_hitted, Card)));
    // The label "a2" has to match the stage of the diamond group in the drop table, which on the
    // last diamond sets `diamond_hitted` and plays "a3".
    shrine.at("a2").releasesInput().slots(diamondSlots()).skipIf(s.diamond_hitted, "a4");
    shrine.animation("a3", "a4");
    shrine.reward({.clip = "object16", .item = Piece1, .taken = s.obj16Num, .also = openSecondHatch});
    shrine.skipIf(s.obj16Num, "a6").animation("a5", "a6");
    shrine.reward(
        {.clip = "object17", .item = Piece2, .taken = s.obj17Num, .also = [this] { finishShrineIfSpent(); }});

    // In the room its chimes swing and come to rest.
    constexpr int kChimes = 2;
    Spot star = spot(StarShrine, "Clip2",
                     framing(shrine, "end")
                         .run([](Game&, Clip& clip) { clip.gotoAndPlay(kChimes); })
                         .passing(kChimes)
                         .at("still"));
    star.opensAt = "end";
    return star;
}

void Quarn5::finishShrineIfSpent() {
    // The diamond slots are the colour lock's clue, so an emptied shrine is still needed while
    // that lock is shut. If the second piece is taken first, nothing happens here until the colour
    // lock's `also` calls again.
    if (s.obj17Num && s.colorclue_hitted) s.CompleteArr[StarShrine].set();
}

Content Quarn5::rainLock() {
    // The clouds' banner and the scroll: a mark for each on the butt's front.
    const std::vector<Condition> clues{s.rain_hitted, s.scroll_hitted};
    // Opening marks the garden's RainClue spot as complete, not this lock, which still waits for
    // its two shells to be taken.
    const Opening opens = opening(allOf(clues), {s.rainclue_hitted, s.CompleteArr[RainClue]}, Scroll);
    // Runs after each shell, in either order: the first leaves the lock unfinished, the second
    // finishes it. This relies on `taken` being set before `also` runs.
    const Action finish = [this] { s.CompleteArr[RainLock].set(s.shell1Num && s.shell2Num); };
    const Content lock =
        innerLock(s.rainclue_hitted, tiles({3, 5, 2, 4}, opens))
            .reward({.clip = "shell1Num", .item = Shell, .taken = s.shell1Num, .also = finish})
            .reward({.clip = "shell2Num", .item = Shell, .taken = s.shell2Num, .also = finish})
            .passing("a1")
            .clueMarks(clues);
    return framing(lock).skipIf(s.CompleteArr[RainLock], Finished);
}

}  // namespace pashkel
