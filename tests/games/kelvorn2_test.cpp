/*
 * Plays the kelvorn2 game with command strings and checks its clips, its inventory and its JSON
 * record. Many tests start from a stage reached by playUpTo; others start a new game, or take a
 * saved record, change it and load it through continueFrom. Where timing matters, as with locked
 * input or moving fish, a test leaves the command strings and steps the player frame by frame.
 * Progress is kept in the record's arrays by index, which done() reads and the test of the spots
 * fills with random values.
 */
#include <fmt/format.h>
#include <random>

#include "display/hit_test.h"
#include "tests/support/play_test.h"

namespace {

class Kelvorn2 : public GameTest {
protected:
    Kelvorn2() : GameTest("kelvorn2") {}
    void continueFrom(const Json& record) {
        files.write("Kelvorn2.json", record.dump());
        play("restart; open 4; continue");
    }
    // Asks the running game, whereas done() goes by a fresh record, in which a set flag is the
    // number 1.
    bool holds(int item) const { return player.game().inventory.holds(item); }
    bool done(int flag) { return save()["HitProcessArr"][flag] == 1; }
};

TEST_F(Kelvorn2, RecordHasItsKeysInOrder) {
    play("open 4; new; tap Right_btn; tap mv9");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("Kelvorn2.json"));
    // Asserted first because the slice below starts at index 33; its nineteen names then reach
    // exactly to the end, 33 + 19 = 52.
    ASSERT_EQ(keys.size(), 52U);
    EXPECT_EQ(keys[0], "lastFrame");
    EXPECT_THAT(std::vector(keys.begin() + 33, keys.end()),
                testing::ElementsAre("downPressed", "MClip", "TempMClip", "ZoomClip", "objectTakeClip",
                                     "minNum", "maxNum", "idNum", "CompleteArr", "objectTakeArr",
                                     "HitProcessArr", "flower1Num", "flower2Num", "flowerCount", "fishCount",
                                     "fish1Num", "fish2Num", "fish3Num", "fish4Num"));
    EXPECT_EQ(record["CompleteArr"].size(), 39U);
    EXPECT_EQ(record["objectTakeArr"].size(), 47U);
    EXPECT_EQ(record["HitProcessArr"].size(), 65U);
    // These entries are the strings "false" and "true"; JSON booleans would fail the check.
    EXPECT_EQ(record["CompleteArr"][17], "false");
    EXPECT_EQ(record["CompleteArr"][18], "true");
    play("expect saved TopCount 9; expect saved minNum 7; expect saved maxNum 14; expect saved idNum 2");
}

TEST_F(Kelvorn2, APickUpWritesTheWholeRecord) {
    playUpTo("The jar");
    // No save() comes before the restart, so what the continue shows is what play itself has
    // written.
    play("restart; open 4; continue; expect held 35 12 4 5 6; expect hidden object6");
    play("tap Down_btn; tap mv20; expect frame mv20 1; expect hidden fish4Num");
    EXPECT_EQ(player.clip("md35.txt.stext").text, "3");
}

TEST_F(Kelvorn2, AnOpenSpotReopensOnlyInItsOwnRoom) {
    play("open 4; new; tap mv4");
    Json record = save();
    continueFrom(record);
    play(
        "expect frame mv4 2; expect hidden Right_btn; tap Down_btn; expect frame mv4 1; expect shown "
        "Right_btn");

    // The record still names spot 4 as open, but lastFrame 6 is room f2, where that spot does not
    // belong. The continue must open nothing there and leave mv19 free to be tapped.
    record["lastFrame"] = 6;
    continueFrom(record);
    play("expect label f2; expect hidden Down_btn; tap mv19; expect frame mv19 2");
}

TEST_F(Kelvorn2, ASaveWhileAToolIsAtWorkSettlesOnlyThatTool) {
    playUpTo("The net and the mural");
    play("tap Left_btn 2; tap mv1; press item 2; move mchit; release; wait 300");
    saveAndResume();
    EXPECT_TRUE(holds(2));

    // Unlike the first time, item 2 is used up here, inside the view of item 14. The save must
    // remove item 2 alone: 14 stays until both object31 and object32 have been taken.
    play("item 14; press item 2; move kClip.mchit; release; wait 200");
    saveAndResume();
    EXPECT_FALSE(holds(2));
    play("item 14; tap object31");
    EXPECT_TRUE(holds(14));
    play("tap object32");
    EXPECT_FALSE(holds(14));
}

TEST_F(Kelvorn2, InputStaysLockedUntilAToolIsBack) {
    playUpTo("The jar");
    play("tap mv19; press item 6; move mchit; release");
    // The drop was made by press, move and release, so mv19.dd is still playing when the loop
    // starts to look at the lock.
    for (; player.clip("mv19.dd").playing(); player.nextFrame()) ASSERT_TRUE(player.game().locked());
    player.settle();
    player.requireInventoryInOrder();
}

TEST_F(Kelvorn2, DropsAreRefusedOutOfTurnAndUnderTheExamineWindow) {
    playUpTo("The eye");
    play("item 32; drag 31 fClip.mchit; expect frame fClip 1; drag 21 fClip.mchit; expect frame fClip 6");
    // Item 15 is refused because the view of item 32 is open over the room; the bare press that
    // follows must not reach mv23 either.
    play("tap Close_btn; tap Right_btn 2; tap mv23; item 32; drag 15 mv23.dd.mchit; expect frame mv23.dd 1");
    play("move 464 410");
    player.press();
    play("release; expect frame mv23 2");
    EXPECT_TRUE(holds(31) && holds(15));
}

TEST_F(Kelvorn2, TilesNeedTheirClueAndStopAtTheirLastFace) {
    // This is the setting that solves the gem lock, but a new game lacks the clue, so mv16.dd
    // stays at frame 2.
    play(
        "open 4; new; tap Right_btn 2; tap mv16; tap door; tap a1 2; tap a2 3; tap a3; expect frame mv16.dd "
        "2");
    // Two taps have brought a1 to frame 3. Five more would make 8, but it stops at 5, and leaving
    // the spot puts it back to 1.
    play("tap a1 5; expect frame a1 5; tap Down_btn; tap mv16; tap door; expect frame a1 1");
}

TEST_F(Kelvorn2, ALockIsSolvedAtTheSolvingTap) {
    playUpTo("The gem lock");
    play("tap mv16; tap door; tap a1 2; tap a2 3; press a3; release");
    saveAndResume();
    play("tap object2; tap Down_btn; tap Left_btn; tap mv11; expect frame mv11 1");
}

TEST_F(Kelvorn2, ShrineOpensOnceFountainAndBeaconShine) {
    playUpTo("The fountain");
    // A single item 1 shows only fan1, and mv18 stays at frame 1. The second brings fountainLight
    // to frame 2, and mv18 then takes item 10.
    play("tap Left_btn; tap mv15; drag 1 mchit; tap Down_btn; tap mv18; expect frame mv18 1");
    play("tap mv15; expect shown fan1; expect hidden fan2; drag 1 mchit; tap Down_btn");
    play("expect frame fountainLight 2; tap mv18; drag 10 mchit; tap door; expect hidden suits");
}

TEST_F(Kelvorn2, ShrineRepeatsTheSuitsOnceTheNumberLockHasShownThem) {
    playUpTo("The suit lock");
    play(
        "tap mv3; expect frame mv3 1; tap Right_btn 2; tap mv18; expect frame mv18.dd 5; expect shown suits");
}

TEST_F(Kelvorn2, ButtonsNeedTheScrollAndJamOnAWrongPress) {
    playUpTo("The scroll and the button lock");
    play("tap Right_btn; tap mv34; tap num2; expect frame num2 1; item 39; tap Close_btn");
    // The order is 2 1 4 3. Pressing num4 second jams the buttons, so num1, which would have been
    // right, stays at frame 1 as well; coming back clears this.
    play("tap num2 2; expect frame num2 20; tap num4; tap num1; expect frame num4 1; expect frame num1 1");
    play("tap Down_btn; tap mv34; tap num2; tap num1; tap num4; press num3; release");
    player.waitUntil([&] { return !holds(39); }, "the scroll to go");
    EXPECT_TRUE(done(57));
}

TEST_F(Kelvorn2, StonesSlideOnlyToAnEmptyNeighbour) {
    play("open 4; new; tap Right_btn 3; tap mv37; tap door");
    for (const std::string refused : {"hit8", "hit5", "hit7", "hit4"}) {
        play("tap hit4");
        EXPECT_TRUE(player.clip("s3").glow);
        play("tap " + refused);
        // The glow must be gone, or the tap on hit4 in the next round would let the stone go
        // instead of picking it up.
        EXPECT_FALSE(player.clip("s3").glow);
        EXPECT_EQ(player.clip("s3").position, player.clip("hit4").position) << refused;
    }
    play("tap hit4; tap hit3");
    EXPECT_EQ(player.clip("s3").position, player.clip("hit3").position);
}

TEST_F(Kelvorn2, SolvedStonesKeepInputLockedUntilTheBoardOpens) {
    playUpTo("The last stone");
    play("tap hit8; press hit7; release");
    for (; player.clip("mv37.dd").currentLabel() == "a1"; player.nextFrame()) {
        ASSERT_TRUE(player.game().locked());
    }
    play("tap object42; expect held 37 42");
}

TEST_F(Kelvorn2, AFishEndsTheScissorsDrag) {
    playUpTo("Past the fish");
    play("press item 37; move FishClip.f3; wait 100; move mchit; release; wait 500; expect frame mv33.dd 34");
    // One gap at a time, moving with it.
    play("press item 37");
    for (const auto& [upper, lower] : {std::pair{"f1", "f2"}, {"f3", "f4"}, {"f5", "f6"}}) {
        // Asked again for each frame, because the fish move and the gap between them moves along.
        const auto middleOf = [&](const char* fish) { return display::bounds(player.clip(fish)).centre(); };
        for (int frame = 0; frame < 48; ++frame, player.nextFrame()) {
            player.moveTo((middleOf(upper) + middleOf(lower)) * 0.5);
        }
    }
    play("move mchit; wait 4000; release; wait 1500; expect shown object43; expect held");
}

// A finger that keeps near the dotted way, 20 above it to 20 below, gets through whenever it sets out.
TEST_F(Kelvorn2, ScissorsDraggedNearTheWayPassTheFishAtAnyMoment) {
    constexpr double kWay = 211;
    constexpr double kStep = 16;  // A frame's travel: some 380 a second.
    playUpTo("Past the fish");
    // One record serves the 24 runs, three offsets by eight starting frames (1, 13 and so on up to
    // 85), so no run depends on how the last one ended.
    const Json before = save();
    std::vector<std::string> stopped;
    for (const int offset : {-20, 0, 20}) {
        for (int phase = 1; phase <= 96; phase += 12) {
            continueFrom(before);
            play("expect frame mv33.dd 34");
            while (player.clip("FishClip").currentFrame() != phase) player.nextFrame();
            play("press item 37");
            // Steps of 16 from 198 end at 694, so the crossing takes 32 frames.
            for (double x = 198; x <= 700; x += kStep) {
                player.moveTo({x, kWay + offset});
                player.nextFrame();
            }
            play("release; wait 1500");
            // Collected instead of asserted at once, so that one failure report lists the stopped
            // runs together, such as "-20 from frame 13".
            if (!player.sees("object43")) stopped.push_back(fmt::format("{:+} from frame {}", offset, phase));
        }
    }
    EXPECT_THAT(stopped, testing::IsEmpty());
}

TEST_F(Kelvorn2, SaveDuringTheEscapeContinuesToTheEndPageAndPlayStartsAnew) {
    playUpTo("The gate");
    play("tap Right_btn 2; tap mv29; press item 43; move mchit; release; wait 500");
    EXPECT_EQ(save()["gameStatus"], true);
    play("restart; open 4; continue; expect label finalpages; tap again_btn; new");
    play(
        "expect shown fish2Num; tap Right_btn 2; tap mv18; expect frame mv18 1; tap mv20; expect frame mv20 "
        "2");
}

TEST_F(Kelvorn2, EverySpotOpensWhateverTheFlagsSay) {
    play("open 4; new");
    Json record = save();
    // The fixed seed gives the same flags on each run, so a failing spot can be played again.
    std::mt19937 random(4);
    for (int spot = 1; spot <= 37; ++spot) {
        for (const char* list : {"HitProcessArr", "objectTakeArr"}) {
            for (std::size_t flag = 1; flag < record[list].size(); ++flag) record[list][flag] = random() % 2;
        }
        record["HitProcessArr"][63] = 0;
        record["TopCount"] = spot;
        // The flags stay the same while the four rooms are tried. Down_btn shows when a spot is
        // open, so a sum of 1 means that exactly one room took the spot and that the random flags
        // did not keep it shut.
        int opened = 0;
        for (int room = 4; room <= 7; ++room) {
            record["lastFrame"] = room;
            continueFrom(record);
            opened += player.sees("Down_btn") ? 1 : 0;
        }
        EXPECT_EQ(opened, 1) << spot;
    }
}

TEST_F(Kelvorn2, SlidingStonesMarkThePickedStoneAndAMoveThatTheyRefuse) {
    playUpTo("The sliding stones");
    play("tap Right_btn; item 41; tap Close_btn; tap mv37; tap door");
    // The third stone lies in the fourth hole, which is no neighbour of the second.
    expectPickAndRefusalShown("hit2", "s2", "hit4");
    // A refusal ends the pick here, whereas the swap puzzle of kelvorn3 keeps its selection.
    play("expect hidden chosen");
    // A tap on its own hole lets the stone go, and refuses nothing.
    play("tap hit2; tap hit2; expect hidden refused; expect hidden chosen");
}

TEST_F(Kelvorn2, QuickTapsOnADialAllCount) {
    playUpTo("The gem lock");
    play("tap mv16; tap door");
    for (const char* dial : {"a1", "a2", "a3"})
        expectQuickTapsCount(dial, dial, player.clip(dial).totalFrames() - 1);
}

}  // namespace
