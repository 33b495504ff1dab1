// The moon hall, where the game begins and the key is won.
#include "games/pashkel/moon_track.h"
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {

void Quarn5::addHall() {
    addRoom({.label = "main",
             .right = "f1",
             .content = Content().reward({"Clip1.object14", YellowDiamond, s.obj14Num}),
             .spots = {spot(WheelSocket, "Clip1", wheelSocket()), spot(DollShelf, "Clip1", dollShelf()),
                       tabletLock(), spot(MoonDisc, "Clip1", moonDisc())}});
}

Content Quarn5::wheelSocket() {
    static constexpr SceneClip kSocket{"main", "Clip1.mv1", "a2"};
    description.sceneClips.push_back(kSocket);
    // The last link of a chain that the Wheel's drop begins: `turnWheel` in the drop table plays
    // `dd` from "a2" after a pause, and at its "end" `dd` starts the socket from the socket's own
    // "a2". Hence that drop rule has no `plays`.
    const Content wheel =
        Content().at("end").run([this] { scene()[kSocket.path].gotoAndPlay(kSocket.label); });
    Content socket;
    socket.at(InRoom).skipIf(s.wheel_hitted, "a3");
    socket.at(Raised).skipIf(s.wheel_hitted, "a3").child("dd", wheel);
    socket.passing("a2").run(releaseZoom);
    // A game that was saved while the wheel turned comes to "a3" with the spot still open.
    return socket.animation("a2", "a3").run(releaseZoom);
}

Content Quarn5::dollShelf() {
    const Content shelf =
        Content()
            .slots(dollSlots())
            .followedBy(toolTarget(s.doll_hitted))
            .reward({.clip = "object11", .item = Scroll, .taken = s.obj11Num, .also = [this] {
                         // Filling the shelf does not finish it; taking the Scroll does. A player
                         // who leaves the Scroll behind can therefore still come back for it.
                         s.CompleteArr[DollShelf].set();
                     }});
    return framing(shelf).skipIf(s.CompleteArr[DollShelf], Finished);
}

/// It holds the number lock's clue, so once it is empty it can be opened again, on "a3".
Spot Quarn5::tabletLock() {
    const Condition emptied = allOf({s.obj9Num, s.obj10Num});
    // Holds from the lock's opening until both diamonds are gone. With only `obj9Num` set it is
    // still true and leads to "a4"; with both set it is false and the opened spot stays on "a3".
    const Condition offersDiamonds = allOf({s.numclue_hitted, unless(emptied)});
    Content lock;
    lock.at(InRoom).show(shutterOpenIf(s.numclue_hitted)).looksUp(shutter()).skipIf(offersDiamonds, "a4");
    lock.at(Raised).skipIf(s.numclue_hitted, "a3");
    lock.dials(tiles({5, 2, 4}, opening(s.num_hitted, s.numclue_hitted, Tablet)));
    lock.at("a3").releasesInput().run(startShutter).looksUp(shutter()).skipIf(offersDiamonds, "a4");
    lock.at("a4").run(releaseZoom);
    lock.reward(object(VioletDiamond, s.obj9Num)).reward(object(GreenDiamond, s.obj10Num));

    Spot tablet = spot(TabletLock, "Clip1", lock);
    // Joined to the spot's own condition, not put in its place, so that one still counts once the
    // diamonds are gone.
    tablet.finished = anyOf({tablet.finished, offersDiamonds});
    return tablet;
}

/// The piece frame, and behind it the moon track.
Content Quarn5::moonDisc() {
    constexpr int kTrack = 3;
    const Content frame = Content().slots(pieceSlots()).at("a2").run([](Game& game, Clip& dd) {
        // Input comes back on this `dd` before the parent moves on, since the parent's frame 3 has
        // a `dd` of its own, the track.
        game.EnabledFunc(dd);
        dd.parent()->gotoAndStop(kTrack);
    });

    Content track;
    // The filled receptacles are kept in the attached MoonTrack and `s` gets only `puzzle_hitted`,
    // so a track attached anew starts with none filled.
    track.skipIf(s.puzzle_hitted, "a3").run([this](Game& game, Clip& dd) {
        dd.attach<MoonTrack>(game, dd, Opening{.sets = s.puzzle_hitted, .after = kPause, .plays = "a2"});
    });
    track.looksUp(MoonTrack::parts());
    track.animation("a2", "a3").reward({.clip = "object23", .item = Key, .taken = s.obj23Num, .also = [this] {
                                            s.CompleteArr[MoonDisc].set();
                                        }});

    return framing(frame).at(Raised).skipIf(s.piece_hitted, kTrack).at(kTrack).child("dd", track);
}

}  // namespace pashkel
