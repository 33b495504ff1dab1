// The water garden, with the ball machine.
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {

void Quarn5::addGarden() {
    const Opening paperOpens = opening(s.paper_hitted, {s.paperclue_hitted, s.CompleteArr[PaperLock]}, Paper);
    // Eight presses over three parts, so parts repeat, whereas the shrine's order uses each of its
    // six once.
    const Content paperLock = spotLock(s.paperclue_hitted, orderLock(3, {3, 1, 2, 1, 2, 3, 2, 3}, paperOpens))
                                  .reward(object(RedDiamond, s.obj7Num))
                                  .reward(object(Tablet, s.obj8Num));
    // The drop table takes the Ball on `Clip3.cc` and sets `ball_hitted`, which is also what the
    // gate's ball lock waits for.
    const Content room =
        Content().reward({"Clip3.doll4Num", Doll, s.doll4Num}).child("Clip3.cc", toolTarget(s.ball_hitted));

    addRoom({.label = "f2",
             .left = "f1",
             .right = "f3",
             .content = room,
             .spots = {spot(RainClue, "Clip3", Content().at(Raised).sets(s.rain_hitted)),
                       spot(ColourLock, "Clip3", colourLock()), spot(PaperLock, "Clip3", paperLock)}});
}

Content Quarn5::colourLock() {
    Opening opens = opening(s.color_hitted, {s.colorclue_hitted, s.CompleteArr[ColourLock]});
    // This lock may open before or after the shrine's second piece is taken, so both events make
    // the check. The check reads `colorclue_hitted`, so that flag has to be set before `also`
    // runs.
    opens.also = [this] { finishShrineIfSpent(); };
    return spotLock(s.colorclue_hitted, tiles({5, 8, 2, 7, 6, 4}, opens))
        .reward(object(Piece3, s.obj18Num))
        .reward(object(Piece4, s.obj19Num))
        .reward(object(FishCard, s.obj20Num));
}

}  // namespace pashkel
