/*
 * Plays the kelvorn3 game with command strings and checks its locks, puzzles, item drops and
 * saves. Tests begin at a named stage, in a new game, or from a record handed to continueFrom,
 * where a few keys are enough to set the room, the items and the clues seen. Results are read from
 * clip frames, from the held items and from the flags that save() returns. The same clip names,
 * such as w1 and cc, serve in many spots, so a command must be read together with the spot tapped
 * before it.
 */
#include "display/hit_test.h"
#include "tests/support/play_test.h"

namespace {

class Kelvorn3 : public GameTest {
protected:
    Kelvorn3() : GameTest("kelvorn3") {}

    // The record is written after the restart and before the game is opened again. With save() as
    // the argument, it has been taken from the running game before the restart.
    void continueFrom(const Json& record) {
        play("restart");
        files.write("Kelvorn3.json", record.dump());
        play("open 3; continue");
    }

    // The picture at each position in order: a leading 3 means that cc.m1 shows frame 3.
    std::vector<int> tiles() {
        std::vector<int> frames;
        for (const std::string& name : engine::numbered("cc.m", 6))
            frames.push_back(player.clip(name).currentFrame());
        return frames;
    }
};

TEST_F(Kelvorn3, RecordHasItsKeysInOrder) {
    play("open 3; new");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("Kelvorn3.json"));
    ASSERT_EQ(keys.size(), 138U);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{keys[0], keys[35], keys[132], keys[133], keys[137]}),
                testing::ElementsAre("clueArr", "gloves_hitted", "key_hitted", "shellCount", "netCount"));
    EXPECT_EQ(record["key_taken"], false);
    EXPECT_EQ(record["shellCount"], 0);
}

// The holder's look in the strip tells how many shells it has, from the first frame of a continue.
TEST_F(Kelvorn3, FilledHolderLookComesBackWithTheRecord) {
    // Item 25 is granted when the first view closes, so one shell goes in from the view of item 6
    // and three more from that of item 25.
    expectLooksComeBack(
        {{"Shells give pearls",
          "item 6; drag 6 ff.w1; tap panel.btn; item 25; drag 6 ff.w1; drag 6 ff.w1; drag 6 ff.w1;"
          "tap panel.btn",
          "md25.cc"}});
}
TEST_F(Kelvorn3, OpenSpotCoversTheRoomAndIsReopenedByAContinue) {
    play("open 3; new; tap Right_btn; tap m6; tap w1; tap d1 3");
    EXPECT_THROW(play("tap dor.sk"), replay::Failure);
    saveAndResume();
    play("expect frame m6 2; expect frame cc 1; expect hidden Left_btn; expect hidden bub");
    play("tap Down_btn; expect frame m6 1; expect shown Left_btn; expect shown bub; expect hidden Down_btn");
}

TEST_F(Kelvorn3, SpotTappedDuringAnArrowsStepIsForgotten) {
    play("open 3; new; move Right_btn");
    player.press();
    player.release();
    ASSERT_EQ(player.game().currentLabel(), "main");
    // The arrow has been tapped but the label is still main, so this tap hits a spot of the room
    // being left. It must neither open m3 nor stop the step to f1.
    player.moveTo(display::tapBounds(player.clip("m3")).centre());
    player.press();
    player.release();
    ASSERT_TRUE(player.game().locked());
    play("wait 100; expect label f1; expect frame m3 1; tap Left_btn; expect label main");
}

TEST_F(Kelvorn3, EachLockWantsAllItsClues) {
    struct Lock {
        int room;
        const char* steps;
        const char* solved;
        std::vector<const char*> clues;
    };
    const std::vector<Lock> locks{
        {4, "tap m3; tap w1; tap d1; tap d2 9; tap d3 4; tap d4 7", "num_1947_used", {"num_1947_seen"}},
        {5, "tap m6; tap w1; tap d2 5; tap d3; tap d4 8", "lens_used", {"lens_seen", "order_seen"}},
        {5, "tap m4; tap w1; tap s1 6; tap s2 4; tap s3 8", "wood_used", {"wood_seen"}},
        {6, "tap m3; tap w1; tap d2 7; tap d3 5; tap d4 5", "text_used", {"text_seen", "num_seen"}},
    };
    for (const Lock& lock : locks) {
        // Writes the missing clue's flag as false and the others as true; an empty name matches
        // none, so the lock has what it needs. The second row is thus played three times: with
        // both clues, without lens_seen and without order_seen.
        const auto opensWithout = [&](const std::string& missing) {
            Json record{{"lastFrame", lock.room}, {"saw_hitted", true}};
            for (const char* clue : lock.clues) record[clue] = clue != missing;
            continueFrom(record);
            play(lock.steps);
            return save()[lock.solved] == true;
        };
        EXPECT_TRUE(opensWithout("")) << lock.solved;
        for (const char* clue : lock.clues) EXPECT_FALSE(opensWithout(clue)) << clue;
    }
}

TEST_F(Kelvorn3, LocksOfTwoCluesLightAMarkForEachClueSeenAndCountThem) {
    struct Lock {
        int room;
        const char* spot;
        std::array<const char*, 2> clues;
    };
    const std::vector<Lock> locks{{5, "m6", {"lens_seen", "order_seen"}},
                                  {6, "m3", {"text_seen", "num_seen"}}};
    for (const Lock& lock : locks) {
        for (const auto& [first, second] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            continueFrom({{"lastFrame", lock.room},
                          {"saw_hitted", true},
                          {lock.clues[0], first},
                          {lock.clues[1], second}});
            // Frame 2 is a lit mark and frame 1 an unlit one, and the two bools are added up. With
            // only the first clue seen, the frames are 2, 1 and 2.
            const std::string marks = "expect frame cc.clue1 " + std::to_string(first ? 2 : 1) +
                                      "; expect frame cc.clue2 " + std::to_string(second ? 2 : 1) +
                                      "; expect frame cc.clues " + std::to_string(1 + first + second);
            SCOPED_TRACE(std::string(lock.spot) + ": " + marks);
            // On the cover, and again on the dials behind it.
            play("tap " + std::string(lock.spot) + "; " + marks + "; tap w1; " + marks);
        }
    }
}

TEST_F(Kelvorn3, WoodLocksDownButtonsJumpFromTheFirstFaceAndStickOnTheSecond) {
    continueFrom({{"lastFrame", 5}, {"saw_hitted", true}});
    // The button jumps from face 1 to 5. Four more taps go by way of 4 and 3 to 2, where the last
    // one has no effect.
    play("expect frame m4 3; tap m4; tap w1; tap f1; expect frame d1 5; tap f1 4; expect frame d1 2");
    // Ten taps on s2 get no further than 9, and a tap on the wheel d3 itself does not turn it.
    play("tap s2 10; expect frame d2 9; tap f2; expect frame d2 8; tap d3; expect frame d3 1");
}

TEST_F(Kelvorn3, SwapPuzzleKeepsToItsGroovesAndStartsAgain) {
    playUpTo("The swap puzzle");
    const std::vector start{3, 5, 1, 2, 4, 6};
    // Not from 5 to 6, and the selection stays until a picture clears it without being selected itself.
    play("tap cc.m5; tap cc.m6");
    EXPECT_TRUE(player.clip("cc.m5").glow);
    play("tap cc.m1; tap cc.m6");
    EXPECT_EQ(tiles(), start);

    play("tap cc.m2; tap cc.m6; tap cc.m3; tap cc.m2");
    // Compared with the start, positions 2 and 6 have exchanged pictures 5 and 6.
    EXPECT_EQ(tiles(), (std::vector{3, 6, 1, 2, 4, 5}));
    play("tap cc.m3; tap cc.m5; tap cc.m2; tap cc.m6; tap cc.m5");
    // Position 6 has its first picture back, while positions 2 and 5 have exchanged 5 and 4.
    EXPECT_EQ(tiles(), (std::vector{3, 4, 1, 2, 5, 6}));

    play("tap Down_btn; tap m5; tap w1");
    EXPECT_EQ(tiles(), start);
}

TEST_F(Kelvorn3, SwapPuzzleMarksTheSelectedShellAndAMoveThatItRefuses) {
    playUpTo("The swap puzzle");
    // No groove leads from 5 to 6.
    expectPickAndRefusalShown("cc.m5", "cc.m5", "cc.m6");
    play("expect shown chosen; tap cc.m1; expect hidden chosen");
    play("tap cc.m1; tap cc.m6; expect hidden refused; expect hidden chosen");
}

TEST_F(Kelvorn3, TargetsRefuseWhatComesTooEarlyOrThroughThePanel) {
    continueFrom({{"lastFrame", 4}, {"array", {4, 31, 3, 26, 2, 18}}, {"pearlCount", 2}});
    play("tap m4; drag 4 w1; item 18; drag 2 cc.w1; tap panel.btn; expect frame cc 1; tap Down_btn");
    play("tap Right_btn 3; tap m6; drag 31 w1; tap Down_btn; tap m5; drag 3 w1; tap Down_btn");
    play("tap m2; drag 26 w1; expect frame cc.b1 1; expect held 4 31 3 26 2 18");
    EXPECT_EQ(save()["pearlCount"], 2);
}

TEST_F(Kelvorn3, SpecimensOnceReadStayReadAndTheLensStaysUntilItsLockIsSolved) {
    playUpTo("The lens lock");
    play("tap m4; expect frame cc 248; drag 4 cc; expect frame cc 248");
    // One tap on d3 is enough, as in the table of locks above. Item 4 leaves the strip only with
    // this solution.
    play("expect held 31 4; tap Down_btn; tap Right_btn; tap m6; tap w1; tap d2 5; tap d3; tap d4 8");
    play("expect held 31; tap Down_btn; tap Left_btn; tap m4; expect frame m4 3");
}

TEST_F(Kelvorn3, SaveWithAShellInHandKeepsIt) {
    continueFrom({{"lastFrame", 4}, {"array", {6, 25}}, {"shellCount", 1}, {"shell_hitted1", true}});
    play("press item 6; move 400 200");
    // The label leaves out the shell in hand, but the record still counts it, so a save at this
    // moment loses nothing.
    EXPECT_EQ(player.clip("md6.txt.stext").text, "0");
    EXPECT_EQ(save()["shellCount"], 1);
}

TEST_F(Kelvorn3, HolderIsGrantedOnceEvenIfASaveClosesItsView) {
    playUpTo("Shells give pearls");
    play("item 6; drag 6 ff.w1; drag 6 ff.w1; expect held 31 20 6");
    saveAndResume();
    // The continue has closed the view and granted item 25 with two shells in it. Opening and
    // closing it once more must not add a second one.
    play("expect held 31 20 6 25; expect frame md25.cc.b2 2; expect hidden md25.cc.b3");
    play("item 25; tap panel.btn; expect held 31 20 6 25");
}

TEST_F(Kelvorn3, EmptyingAHolderThatWasNeverGrantedRemovesNothingElse) {
    playUpTo("Shells give pearls");
    play("item 6; drag 6 ff.w1; drag 6 ff.w1; drag 6 ff.w1; drag 6 ff.w1");
    play("tap shell4.w1; tap pt4; tap shell3.w1; tap pt3");
    // The view was not closed while it held shells, so item 25 was never granted. Closing it empty
    // must not take a neighbour such as item 20 out of the strip instead.
    play("tap shell2.w1; tap pt2; tap shell1.w1; tap pt1; tap panel.btn; expect held 31 20 26");
}

TEST_F(Kelvorn3, LastPearlKeepsInputLockedUntilTheBoxIsOpen) {
    playUpTo("The carpenter's box");
    play("tap Right_btn 2; tap m2; tap w1; drag 26 w1; drag 26 w1; tap Down_btn");
    // Two pearls have outlasted leaving the spot. This drag adds the third, and the fourth is
    // dropped by hand to look at the lock 400 later.
    play("tap m2; expect frame cc 1; expect frame cc.b2 2; tap w1; drag 26 w1");
    play("press item 26; move w1; release; wait 400");
    EXPECT_TRUE(player.game().locked());
}

TEST_F(Kelvorn3, SaveWhileTheFourthBoltTurnsOpensThePlate) {
    playUpTo("The bolt plate");
    // The first drop is aimed at the fourth bolt, yet after two drops b2 has turned and b4 has
    // not: the order of the bolts does not depend on where the tool lands.
    play("tap Right_btn 2; tap m2; drag 23 cc.b4; drag 23 w1; tap Down_btn; tap m2");
    play("expect frame cc.b2 38; expect frame cc.b4 1; drag 23 w1; press item 23; move w1; release");
    Json record = save();
    record["all_spanner_hitted"] = false;  // The four bolts alone have to do.
    continueFrom(record);
    play("tap cc.sk; expect held 1");
}

TEST_F(Kelvorn3, RodTakenAtTheHookIsGoneFromTheRack) {
    playUpTo("The hook lifts the grating");
    play("tap Right_btn 2; tap m3; expect frame cc 1; tap Down_btn");
    // Item 29 makes the rod appear at the hook and on the rack, so taking cc.sk must also hide
    // m3.sk.
    play("tap m4; drag 29 w1; expect frame m3 3; expect shown m3.sk; tap cc.sk; tap Down_btn");
    play("expect hidden m3.sk; tap m3; tap m4; expect hidden Down_btn; expect held 31 21");
}

TEST_F(Kelvorn3, SaveDuringTheEscapeContinuesToTheEndPage) {
    playUpTo("The diving bell");
    play("tap Right_btn 3; tap m5; tap w1; press item 3; move w1; release; wait 500");
    EXPECT_FALSE(player.sees("Down_btn"));
    continueFrom(save());
    play("expect label finalpages");
}

// The wood lock's wheels are stepped by buttons above and below them; those below stick on face 2.
TEST_F(Kelvorn3, QuickTapsOnADialAllCount) {
    playUpTo("The wood lock");
    play("tap Left_btn 2; tap m4; drag 27 w1; tap w1");
    for (const std::string wheel : {"1", "2", "3"}) {
        // With nine faces, for example, eight taps lead from the first to the last.
        expectQuickTapsCount("s" + wheel, "d" + wheel, player.clip("d" + wheel).totalFrames() - 1);
        // Counts back from the last face, where the call above left the wheel. Face 2 is the end
        // of the way down, so from 9 there are only seven steps, each changing the face by -1.
        expectQuickTapsCount("f" + wheel, "d" + wheel, player.clip("d" + wheel).totalFrames() - 2, -1);
    }
}

}  // namespace
