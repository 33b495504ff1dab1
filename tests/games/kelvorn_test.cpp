/*
 * Drives one game with scripted commands and checks its locks, item drops, clues and saved record.
 * playUpTo brings a test to a named step, play runs commands separated by semicolons, and the
 * checks then read clips, the inventory or the JSON record. Where timing matters, a drop is
 * written as press, move and release, so that the test can look, leave or save while its effects
 * are still running. Resuming from the record in such a moment has to give the state that the
 * action would have led to.
 */
#include "tests/support/play_test.h"

namespace {

class Kelvorn : public GameTest {
protected:
    Kelvorn() : GameTest("kelvorn") {}
};

TEST_F(Kelvorn, RecordHasItsKeysInOrder) {
    play("open 1; new");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("dkpjnknr.json"));
    // An assertion rather than an expectation: it ends the test on a wrong size, so keys[133], the
    // last of 134, is not read out of range.
    ASSERT_EQ(keys.size(), 134U);
    EXPECT_EQ(keys[0] + keys[34] + keys[35] + keys[133],
              "clueArr"
              "downPressed"
              "brush1Num"
              "ropeanchor_hitted");
    // The three values are joined into one text, 0truenull, so the check covers their JSON types
    // too: a number, a boolean and a null.
    EXPECT_EQ(record["brush1Num"].dump() + record["HorseClue1"].dump() + record["gid"].dump(),
              "0"
              "true"
              "null");
}

TEST_F(Kelvorn, LockRefusesItsAnswerUntilTheClueIsSeen) {
    play("open 1; new; tap Right_btn 2; tap mv8; tap open2door; tap open_2door");
    // The same taps on d2, d3 and d4 bring out stick2 in
    // BrushedClueCountsHoweverSoonTheTargetIsLeft, where the clue has been seen. Here they must
    // leave box1 on frame 3.
    play("tap d2 2; tap d3 3; tap d4; expect frame box1 3");
    // The doors stay open, the dials start again, and they do not wrap.
    play("tap Down_btn; tap mv8; expect frame d3 1; tap d3 6; expect frame d3 5");
}

TEST_F(Kelvorn, ArrowLockTakesEitherUpwardFace) {
    playUpTo("The arrow lock");
    // d1 is tapped four times here and not at all in BrushedClueCountsHoweverSoonTheTargetIsLeft.
    // Both end with stick2 shown, so two different faces of d1 have to be accepted.
    play("tap Right_btn 2; tap mv8; tap open2door; tap open_2door; tap d1 4; tap d2 2; tap d3 3; tap d4");
    play("expect shown stick2");
    // Its clue has now served, and the hotspot is dead.
    play("tap Down_btn; tap Left_btn 2; tap mv4; expect label main");
}

TEST_F(Kelvorn, SeeingAMirrorGivesNoClueAndShowsTheStage) {
    playUpTo("The scroll");
    play("expect hidden mv22.mirror.stick1; expect frame mv22.mirror 13");
    play("tap Left_btn; tap mv17; press item 1; move mchit1; release");
    // Going to the background stores a record, which can then be read, changed and written back as
    // the file that the next continue loads.
    player.background();
    Json record = Json::parse(player.storedRecord());
    EXPECT_EQ(record["FishClue"], false);

    // Changing lastFrame makes the continue start in another place, from which mv17 is seen only
    // as its mirror. FishClue has to stay false there and turn true only when mv17 itself is
    // opened.
    record["lastFrame"] = 9;
    files.write("dkpjnknr.json", record.dump());
    play("restart; open 1; continue; expect frame mv17.mirror 31");
    EXPECT_EQ(save()["FishClue"], false);
    play("tap mv17");
    EXPECT_EQ(save()["FishClue"], true);
}

TEST_F(Kelvorn, PiecesAreRefusedByAShutDoorAndGivenBack) {
    playUpTo("The sun altar, and the hammer");
    play("tap Left_btn; tap mv10; drag 11 box1");
    // The count is still 3 because the drop on the shut door gave the piece back. After open3door
    // the same drag takes one, leaving 2, and fills rd1 but not rd2.
    EXPECT_EQ(player.clip("md11.txt.stext").text, "3");
    play("tap open3door; drag 11 box1; expect frame rd1 2; expect frame rd2 1");
    EXPECT_EQ(player.clip("md11.txt.stext").text, "2");
    play("tap Down_btn; expect frame mv10.mirror.rd1 2; tap Left_btn; tap mv6; drag 18 box1");
    EXPECT_TRUE(player.game().inventory.holds(18));
}

// What the examine views have made of their items shows on the icons from the first frame of a continue.
TEST_F(Kelvorn, RevealedJoinedAndRopedLooksComeBackWithTheRecord) {
    // Each row gives the step to play up to, the commands that change how an item looks, and the
    // icon that has to show the change after a continue.
    expectLooksComeBack({
        {"The scroll", "item 21; tap open7door; tap panel.btn", "md21"},
        {"The sun altar, and the hammer",
         "tap Left_btn; tap mv10; tap open3door; drag 11 mchit1; drag 11 mchit1; drag 11 mchit1; tap "
         "hammerfix;"
         "tap Down_btn; item 15; drag 3 panel.box1; tap panel.btn",
         "md15"},
        {"The fish shrine, and the roped anchor",
         "tap Right_btn; tap mv6; tap open10door; drag 18 mchit1; drag 7 mchit1; drag 22 mchit1; drag 17 "
         "mchit1;"
         "tap anchor; tap Down_btn; item 24; drag 23 panel.box1; tap panel.btn",
         "md24"},
    });
}

TEST_F(Kelvorn, SaveDuringAPopUpKeepsTheToolThatWasToComeBack) {
    playUpTo("The forum's well, urchins and slab");
    play("tap Left_btn; tap mv2; drag 6 mchit1; press round1; release");
    // The round is still popping up, and the magnet has yet to fly in.
    EXPECT_TRUE(player.game().flights.flying());
    // The record is written in mid flight, so the resumed game cannot rely on the landing to hand
    // over item 9 or to settle the count on md11.
    saveAndResume();
    EXPECT_TRUE(player.game().inventory.holds(9));
    EXPECT_EQ(player.clip("md11.txt.stext").text, "2");
}

TEST_F(Kelvorn, SetCheckAfterLeavingMovesNothingElse) {
    playUpTo("The organ shows the bubble clue");
    play("tap Left_btn; tap mv14; drag 5 mchit1; drag 5 mchit1; drag 5 mchit1");
    // Input is free for a moment between the return flight and the set check.
    play("press item 5; move mchit1; release; wait 300; press Down_btn; release; expect label f4");
    // The completed set is recorded although the player has left, but its clue is not, since
    // nobody saw it. On the return box1 already stands at frame 85.
    EXPECT_EQ(save()["Sticks_hitted"], true);
    EXPECT_EQ(save()["BubbleClue"], false);
    play("tap mv14; expect frame box1 85");
}

TEST_F(Kelvorn, BrushedClueCountsHoweverSoonTheTargetIsLeft) {
    struct Case {
        // Commands that lead from the common starting step to the view where item 1 is used.
        const char* toTarget;
        // Commands that go from that view to a lock which opens only if the clue was counted.
        const char* lockOpens;
    };
    // The brush's first use flies it back. It lands while the target still plays towards its clue.
    for (const Case& target : {
             Case{"tap Left_btn; tap mv17",
                  "tap Left_btn 2; tap mv13; tap open5door; tap open_5door; tap d1 2; tap d2; tap d4 3; "
                  "expect shown crowbar"},
             Case{"tap Left_btn 6; tap mv4",
                  "tap Right_btn 2; tap mv8; tap open2door; tap open_2door; tap d2 2; tap d3 3; tap d4; "
                  "expect shown stick2"},
         }) {
        SCOPED_TRACE(target.toTarget);
        // Both cases run in one test, so the second must not start from what the first left
        // behind.
        play("restart");
        playUpTo("The mosaic shows the fish clue");
        play(std::string(target.toTarget) + "; press item 1; move mchit1; release");
        while (player.game().locked()) player.nextFrame();
        // Pressed in the first frame that accepts input. Waiting longer would let the target
        // finish, and the test would no longer cover an early exit.
        play("press Down_btn; release");
        play(target.lockOpens);
    }
}

TEST_F(Kelvorn, LastShellKeepsInputLockedWhileTheFountainOpens) {
    playUpTo("The garden's jar, coffer and fountain");
    // Three shells go in with full drags. The fourth is dropped by hand below, so that the lock
    // can be read while the fountain is moving.
    play("tap Left_btn; tap mv20; tap open6door; drag 14 mchit1; drag 14 mchit1; drag 14 mchit1");
    // The fountain opens from 60 to about 320 ms. The hidden flight of a last piece used to land at 260
    // and unlock input under it.
    play("press item 14; move mchit1; release; wait 280");
    // At 280 ms the check falls between 260, when the hidden flight would land, and about 320,
    // when the fountain is open, so an early unlock would show here.
    EXPECT_TRUE(player.game().locked());
    player.settle();
    play("expect shown stick4");
}

TEST_F(Kelvorn, FishSetCheckInTheShaftDoesNotStartTheEscape) {
    playUpTo("The fish shrine, and the roped anchor");
    play("tap Right_btn; tap mv6; tap open10door; drag 18 mchit1; drag 7 mchit1; drag 22 mchit1");
    play("press item 17; move mchit1");
    player.release();
    // The wait gives the set check time to run after the player has left. Label f1 and box1 on
    // frame 1 show that it changed nothing in the room.
    play("press Down_btn; release; wait 6000; expect label f1; expect frame box1 1");
    play("tap mv6; tap anchor; expect held 24 23 26");
}

TEST_F(Kelvorn, ExitNeedsTheDiamondWhichOnlyTheSweepFinds) {
    playUpTo("The way up");
    // Item 25 alone is refused: the label stays f1, both items are still held, and box1.seek
    // appears.
    play("drag 25 box1; expect label f1; expect held 25 26; expect shown box1.seek");
    play("press item 26; move 300 400; wait 500");
    EXPECT_EQ(player.stage().pointer().cursor(), display::Cursor::Hidden);
    play("expect frame called.md26 2; move Diamondhit; wait 500; expect frame called.md26 3");
    // Once the sweep has found its spot the hint goes, and it has to stay away after a resume,
    // although EnterDone is still false at that point.
    play("expect hidden box1.seek");
    saveAndResume();
    EXPECT_EQ(save()["EnterDone"], false);
    play("expect hidden box1.seek");
    play("drag 25 box1; expect label finalpages");
}

TEST_F(Kelvorn, SaveDuringTheEscapeContinuesToTheEndPage) {
    playUpTo("The way up");
    play("drag 26 Diamondhit; press item 25; move box1; release; wait 1000");
    // Read before the restart, to compare with the total on the end page. dump gives a number
    // without quotes, so it can match the text of the clip.
    const std::string score = save()["score"].dump();
    play("restart; open 1; continue; expect label finalpages; wait 3000; background");
    EXPECT_EQ(player.clip("total_txt").text, score);
    // Reaching the end page uses up the record, so going to the background there must not store a
    // new one.
    EXPECT_EQ(player.storedRecord(), "");
}

TEST_F(Kelvorn, QuickTapsOnADialAllCount) {
    playUpTo("The seahorse lock");
    play("tap Left_btn; tap mv15; tap open8door; tap open_8door");
    // The number of taps comes from each dial's own clip, one fewer than its frames, so dials of
    // different lengths need no table.
    for (const char* dial : {"d1", "d2", "d3", "d4"})
        expectQuickTapsCount(dial, dial, player.clip(dial).totalFrames() - 1);
}

}  // namespace
