#include <fmt/format.h>

#include "display/hit_test.h"
#include "tests/support/play_test.h"

namespace {

class Pashkel : public GameTest {
protected:
    Pashkel() : GameTest("pashkel") {}

    /// Drops an item, and saves and restarts before anything has come of it.
    void dropAndResume(int item, const std::string& zone) {
        play(fmt::format("press item {}; move {}; release", item, zone));
        saveAndResume();
    }

    void launch(int moon) {
        play(fmt::format("until moon{} overlaps hitMc.dd; press hitBtn; release", moon));
    }

    void send(int moon, int branch) {
        launch(moon);
        play(fmt::format("until fnum overlaps dd.hit{0}; tap but{0}", branch));
    }

    bool placed(int moon) { return player.clip(fmt::format("clp{}", moon)).alpha == 1; }
    display::Point seatOf(const std::string& name) { return player.clip("mclip." + name).position; }
};

TEST_F(Pashkel, RecordHasItsKeysInOrder) {
    play("open 5; new; tap object14; tap mv2");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("Pashkel.json"));
    ASSERT_EQ(keys.size(), 112U);
    const std::map<int, std::string> landmarks{
        {1, "clueArr"},        {36, "f"},          {37, "g"},
        {38, "CompleteArr"},   {39, "obj1Num"},    {62, "wheel_hitted"},
        {87, "key_hitted"},    {88, "doll1Num"},   {94, "dollCount"},
        {102, "diamond1_hit"}, {112, "piece6_hit"}};
    for (const auto& [place, key] : landmarks) EXPECT_EQ(keys[place - 1], key);
    play(
        "expect saved obj14Num 1; expect saved key_hitted false; expect saved f 15; expect saved TopCount 2");
    EXPECT_EQ(record["CompleteArr"].size(), 15U);
}

// What the examine scenes have shown of their items stays on the icons from the first frame of a continue.
TEST_F(Pashkel, RevealedLooksComeBackWithTheRecord) {
    expectLooksComeBack({
        {"The paper lock", "item 6; tap paper; tap Close_btn", "md6"},
        {"The position lock", "tap Left_btn 2; item 13; tap Close_btn", "md13"},
    });
}

TEST_F(Pashkel, RainLockNeedsBothOfItsCluesAndShowsAMarkForEach) {
    playUpTo("The clouds and the scroll");
    const std::string answer = "tap mv6; tap a1 2; tap a2 4; tap a3; tap a4 3";
    const auto marks = [](int clouds, int scroll) {
        return fmt::format(
            "expect frame mv6.dd.clue1 {}; expect frame mv6.dd.clue2 {}; expect frame mv6.dd.clues {}",
            clouds, scroll, clouds + scroll - 1);
    };
    play("tap Right_btn; tap mv6; " + marks(1, 1) + "; tap Down_btn; tap Left_btn");
    play("item 11; tap scroll; tap Close_btn; tap Right_btn; " + answer + "; expect frame mv6.dd 1; " +
         marks(1, 2));
    play("tap a4 5; expect frame a4 6; tap Down_btn; tap Right_btn; tap mv9; tap Down_btn; tap Left_btn");
    play("tap mv6; " + marks(2, 2) + "; tap Down_btn");
    play(answer + "; expect frame mv6.dd 30; expect held 14 15 7 9 10");
    // The clouds have served, and no longer open.
    play("tap Down_btn; tap Right_btn; tap mv9; expect frame mv9 1");
}

TEST_F(Pashkel, WrongPressSpoilsAnOrderLockUntilItIsShownAnew) {
    playUpTo("The paper lock");
    const std::string answer =
        "tap num3; tap num1; tap num2; tap num1; tap num2; tap num3; tap num2; tap num3";
    play("tap Right_btn; item 6; tap paper; tap Close_btn; tap mv11; tap num1; " + answer);
    play("expect frame mv11 2; tap Down_btn; tap mv11; " + answer + "; expect frame mv11 16");
}

TEST_F(Pashkel, ExamineSceneKeepsTheOpenSpotAndIsNoContinuePoint) {
    playUpTo("The box");
    play(
        "tap mv13; item 3; expect label f4; expect hidden Down_btn; drag 14 bdoor.mchit; expect frame bdoor "
        "1");
    play("tap Close_btn; expect label f3; expect frame mv13 2; item 3; drag 2 bdoor.mchit");
    saveAndResume();
    play("expect label f3; expect frame mv13 2; expect hidden Left_btn; expect frame md3 2");
}

TEST_F(Pashkel, SaveAtADropLosesNoItem) {
    playUpTo("The wheel raises the blind");
    play("tap Left_btn 3; tap mv1");
    dropAndResume(1, "mv1.mchit");
    play("expect frame mv1 25; expect hidden Down_btn");

    play("tap Right_btn 3; tap mv14; tap a1; tap a2 2; tap a3; tap a4 5; tap object2; item 3");
    dropAndResume(2, "bdoor.mchit");
    play("item 3; tap object4; tap Close_btn; tap Left_btn");
    dropAndResume(4, "cc.mchit");
    play("expect frame cc 229; expect held 14 15 5");
}

TEST_F(Pashkel, SaveAtTheKeysDropContinuesToTheEndPage) {
    playUpTo("The sea gate");
    play("tap Right_btn");
    dropAndResume(23, "ff.mchit");
    play("expect label finalpages");
}

TEST_F(Pashkel, SaveAtTheFifthDiamondKeepsTheSlotsOpening) {
    playUpTo("The diamonds");
    play("drag 10 dd.mchit; drag 9 dd.mchit; drag 7 dd.mchit; drag 15 dd.mchit");
    play("press item 14; move dd.mchit; release");
    EXPECT_TRUE(player.game().locked());
    EXPECT_EQ(save()["color_hitted"], true);
    saveAndResume();
    play("tap object16; expect held 16");
}

TEST_F(Pashkel, PieceHoldsInputForAllItsFlightThoughItsHatchOpensSooner) {
    playUpTo("The diamonds");
    play("drag 10 dd.mchit; drag 9 dd.mchit; drag 7 dd.mchit; drag 15 dd.mchit; drag 14 dd.mchit");
    play("press object16; release");
    ASSERT_TRUE(player.game().flights.flying());
    for (; player.game().flights.flying(); player.nextFrame()) ASSERT_TRUE(player.game().locked());
    play("expect held 16; tap object17; expect held 16 17");
}

TEST_F(Pashkel, SaveAtTheSolvingTapKeepsTheLockSolved) {
    playUpTo("The fish lock");
    play(
        "tap Left_btn; item 20; tap Close_btn; tap mv8; tap a1 5; tap a2 3; tap a3 4; tap a4; press a4; "
        "release");
    EXPECT_EQ(save()["CompleteArr"][8], true);
    saveAndResume();
    play("expect shown Left_btn; tap object21; expect held 16 17 18 19 21");
}

TEST_F(Pashkel, TabletLockAtRestLeavesAnotherOpenSpotAlone) {
    playUpTo("The tablet lock");
    play("tap Left_btn 2; item 8; tap num; tap Close_btn; tap mv3; tap a1 4; tap a2; tap a3 3; tap object9");
    play("tap mv2");
    saveAndResume();
    EXPECT_EQ(save()["TopCount"], 2);
    play("expect frame mv3 4; tap Down_btn; expect frame mv2 1; tap object10; expect frame mv3 4");
    // Once empty it opens again, for the number inside.
    play("tap Right_btn; tap Left_btn; tap mv3; expect frame mv3 3; expect shown Down_btn");
}

TEST_F(Pashkel, SpotOfAnotherRoomCountsAsClosed) {
    play("open 5; new; tap mv2");
    Json record = save();
    record["TopCount"] = 13;
    files.write("Pashkel.json", record.dump());
    play("restart; open 5; continue; expect hidden Down_btn; tap mv4; expect frame mv4 2");
}

TEST_F(Pashkel, LockSolvedAfterAnExamineSceneArmsTheRoom) {
    playUpTo("The wheel lock");
    play("tap Right_btn 3; tap mv14; item 3; tap Close_btn; tap a1; tap a2 2; tap a3; tap a4 5");
    play("tap mv13; expect frame mv13 2");
}

TEST_F(Pashkel, FinishedNumberLockHidesNothing) {
    playUpTo("The doll shelf");
    play("expect frame mv12 2; tap mv13; expect frame mv13 2; tap Down_btn");
    play("tap Left_btn; tap Right_btn; tap mv12; expect hidden Down_btn; tap mv13; expect frame mv13 2");
}

TEST_F(Pashkel, DollStackLeavesWithItsLastPieceAndComesBack) {
    playUpTo("The ball lock");
    play(
        "tap Left_btn 2; tap mv2; drag 5 dd.mchit; expect held 14 15; expect shown dd.doll1; expect hidden "
        "dd.doll2");
    EXPECT_EQ(save()["obj5Num"], 0);
    play("tap Down_btn; tap Right_btn; tap mv7; tap a1 3; tap a2 2; tap doll1Num; expect held 14 15 5");
    EXPECT_EQ(player.clip("md5.txt.stext").text, "1");
}

// However short the tap, the star panel's button is seen down, and the tap counts.
TEST_F(Pashkel, QuickTapOnAStarButtonShowsItDown) {
    playUpTo("The position lock");
    play("tap Left_btn 2; item 13; tap Close_btn; tap mv5");
    player.press(player.shownClip("num5"));
    player.release();
    player.wait(200ms);
    EXPECT_EQ(player.clip("num5").currentFrame(), 2);
    play("wait 100; expect frame num5 1");
    play("tap num1; tap num3; tap num4; tap num6; tap num2");
    EXPECT_EQ(save()["positionclue_hitted"], true);
}

TEST_F(Pashkel, MoonThatMissesComesBackToTheWheel) {
    playUpTo("The moon track");
    play("tap srtBtn");
    // At first it changes places with the moon in the refill slot.
    launch(1);
    play("press but1; release; wait 7000; expect shown moon1; expect hidden fnum");
    EXPECT_EQ(seatOf("moon1"), seatOf("hit3"));
    EXPECT_EQ(seatOf("moon3"), seatOf("hit1"));

    send(2, 1);
    EXPECT_FALSE(placed(2));
    play("expect shown moon2");

    // After a placement it takes the first free slot, and the refill slot stays empty.
    send(6, 1);
    send(4, 2);
    send(5, 3);
    EXPECT_TRUE(placed(6) && placed(4) && !placed(5));
    EXPECT_EQ(seatOf("moon5"), seatOf("hit4"));
}

TEST_F(Pashkel, BranchThatCutsALegShortDoesNotJamTheTrack) {
    playUpTo("The moon track");
    play("tap srtBtn");
    launch(6);
    play("until fnum overlaps dd.hit1");
    const int lift = player.clip("w2").currentFrame();
    ASSERT_TRUE(lift > 27 && lift < 52) << "the lift should still be on its way back down";
    play("tap but1; expect frame w1 1; expect frame w2 1");
    send(2, 1);
    EXPECT_TRUE(placed(2));
    EXPECT_FALSE(player.clip("but1").listens());
}

// A moon reaches a gate when its middle comes over the gate's zone, and is at it while it stays there. A
// press counts from 9 frames (of 1/24 s) before the moon reaches the zone until 4 frames after, the last
// in which it is still in the zone: 14 frames, about 0.55 s.
TEST_F(Pashkel, GateTurnsAMoonPressedAnyTimeOnItsWayOrWhileItIsInTheZone) {
    playUpTo("The moon track");
    // Every press lights its gate for that while, with or without a moon.
    player.press(player.shownClip("but2"));
    player.release();
    player.wait(375ms);
    EXPECT_TRUE(player.sees("lit2"));
    play("wait 50; expect hidden lit2");
    play("tap srtBtn");
    std::map<int, int> framesTo;  // From the launch, of a moon that no gate turns, to each gate.
    launch(6);
    for (int gate = 1, frames = 0; gate <= 3; ++gate) {
        const double bar = display::bounds(player.clip(fmt::format("dd.a{}", gate))).x;
        for (; player.clip("fnum").position.x < bar; ++frames) player.nextFrame();
        framesTo[gate] = frames;
    }
    play("wait 7000; expect hidden fnum");

    // Each press is the given number of frames after the moon reaches the gate; before it, if negative.
    // kJustLaunched is a frame after the launch, however far the gate.
    constexpr int kJustLaunched = -1000;
    for (const auto& [moon, gate, after, turns] : {std::tuple{6, 1, kJustLaunched, true},
                                                   {2, 1, 0, true},
                                                   {1, 3, kJustLaunched, true},
                                                   {1, 3, -10, true},
                                                   {4, 2, 5, false},
                                                   {4, 2, 4, true},
                                                   {3, 2, 2, true}}) {
        launch(moon);
        ASSERT_EQ(player.clip("fnum").currentFrame(), moon);
        const int frames = after == kJustLaunched ? 1 : framesTo[gate] + after;
        int frame = 0;
        for (; frame < frames; ++frame) player.nextFrame();
        player.press(player.shownClip(fmt::format("but{}", gate)));
        player.release();
        for (; frame < framesTo[gate]; ++frame) player.nextFrame();
        play("wait 7000");
        EXPECT_EQ(placed(moon), turns)
            << "moon " << moon << " pressed " << after << " frames after gate " << gate;
    }
}

// A cup fills from the bottom: a mark lies on each branch's next place, and a moon that goes down to a
// place not its own is thrown out with a mark there.
TEST_F(Pashkel, MoonTrackMarksEachBranchsNextPlaceAndWhereAMoonIsThrownOut) {
    playUpTo("The moon track");
    const auto expectNext = [this](int branch, int cup) {
        const std::string mark = fmt::format("next{}", branch);
        EXPECT_TRUE(player.sees(mark)) << mark;
        EXPECT_EQ(player.clip(mark).position, player.clip(fmt::format("clp{}", cup)).position) << mark;
    };
    expectNext(1, 6);
    expectNext(2, 4);
    expectNext(3, 1);
    play("tap srtBtn");
    launch(2);
    play("until fnum overlaps dd.hit1; press but1; release");
    for (int frame = 0; frame < 240 && player.clip("fnum1").visible; ++frame) player.nextFrame();
    EXPECT_TRUE(player.sees("refused"));
    EXPECT_EQ(player.clip("refused").position, player.clip("clp6").position);
    play("wait 1500; expect shown refused; wait 600; expect hidden refused");
    expectNext(1, 6);
    send(6, 1);
    expectNext(1, 2);
    send(2, 1);
    play("expect hidden next1; expect hidden refused");
    expectNext(2, 4);
}

TEST_F(Pashkel, MoonTrackEndsWithItsClip) {
    playUpTo("The moon track");
    play("tap srtBtn");
    send(6, 1);
    launch(2);
    play("wait 1200; tap Down_btn; wait 5000; tap mv4; wait 1000; expect shown moon6; expect hidden fnum");
    EXPECT_FALSE(placed(6));
    EXPECT_EQ(player.clip("mclip").rotation, 0);
}

TEST_F(Pashkel, MoonsKeepClearOfEachOthersZonesAtEveryAngle) {
    playUpTo("The moon track");
    play("tap srtBtn");
    // Enough turns for the spin zone to have set the moons at many angles of their own.
    for (int frame = 0; frame < 72 * 12; ++frame) {
        player.nextFrame();
        int inLaunchZone = 0;
        for (int moon = 1; moon <= 6; ++moon) {
            const display::Clip& clip = player.clip(fmt::format("moon{}", moon));
            inLaunchZone += display::boxesOverlap(clip, player.clip("hitMc.dd")) ? 1 : 0;
            for (const int slot : {moon % 6 + 1, (moon + 4) % 6 + 1}) {
                ASSERT_FALSE(display::boxesOverlap(clip, player.clip(fmt::format("mclip.hit{}", slot))));
            }
        }
        ASSERT_LE(inLaunchZone, 1);
    }
}

TEST_F(Pashkel, QuickTapsOnADialAllCount) {
    playUpTo("The wheel lock");
    play("tap Right_btn 3; tap mv14");
    for (const char* dial : {"a1", "a2", "a3", "a4"})
        expectQuickTapsCount(dial, dial, player.clip(dial).totalFrames() - 1);
}

TEST_F(Pashkel, PressesAsTheBreakCardComesUpByItselfGoToNothing) {
    playUpTo("The wheel lock");
    play("tap Right_btn 3; tap mv14; move a1");
    const display::Pointer& pointer = player.stage().pointer();
    while (player.clip("nMc").currentFrame() != 2) player.nextFrame();
    // Aimed at the dial that was there a moment ago: neither the card nor the dial has it.
    play("press");
    EXPECT_EQ(pointer.pressed(), nullptr);
    play("release; wait 500; press");
    EXPECT_NE(pointer.pressed(), nullptr);
    play("release; expect frame a1 1; tap a1; expect frame a1 2");
}

}  // namespace
