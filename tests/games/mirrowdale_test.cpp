/*
 * Plays one game by script and checks its gates, item stacks, shell flights, maze and saved
 * record. Two helpers work on the display tree: placement gives a clip's stage position and size,
 * and drawnOver tells which of two clips is painted later. The flight tests use them on the drag
 * copy, stepping time by hand to catch it between its start and its icon. Other tests save
 * straight after a press or a drop and resume, to see that the record already holds the outcome.
 */
#include "tests/support/play_test.h"

namespace {

/// Where a clip's pivot lies on the stage, and its size there.
struct Placement {
    display::Point at;
    // A ratio of lengths, not of areas, and never negative, even for a mirrored clip.
    double scale;
};

// The pivot is the clip's own origin carried to the stage. The determinant is a ratio of areas, so
// its root gives the scale: 0.3 both ways has the determinant 0.09 and gives 0.3. Under uneven
// scaling the result is the geometric mean of the two.
Placement placement(const display::Clip& clip) {
    const display::Matrix toStage = clip.toStage();
    return {toStage.map(display::Point{}), std::sqrt(std::abs(toStage.determinant()))};
}

/// Whether `over` is drawn after `under`, and so on top of it where they meet.
bool drawnOver(const display::Clip& over, const display::Clip& under) {
    // Lists a clip with its ancestors, root first, so that two such lists agree from the start up
    // to the point where the tree parts.
    const auto line = [](const display::Clip& clip) {
        std::vector<const display::Clip*> ancestors;
        for (const display::Clip* each = &clip; each; each = each->parent())
            ancestors.insert(ancestors.begin(), each);
        return ancestors;
    };
    const auto upper = line(over);
    const auto lower = line(under);
    // The search ends at the shorter list, so clips at different depths can be compared.
    const auto [fork, _] = std::ranges::mismatch(upper, lower);
    // Also the number of ancestors the two share. For root, a, x against root, b it is 1, and the
    // comparison is then between a and b under root.
    const auto branch = fork - upper.begin();
    // No order among siblings exists if the clips share no root, if over is under itself or one of
    // its ancestors, or if under is an ancestor of over. The test also keeps the indexing below in
    // range.
    if (branch == 0 || fork == upper.end() || branch == std::ssize(lower)) return false;
    const auto& siblings = upper[branch - 1]->children();
    // The children are held by unique_ptr, so get is used as the projection to compare them with a
    // plain pointer.
    const auto index = [&siblings](const display::Clip* child) {
        return std::ranges::find(siblings, child, &std::unique_ptr<display::Clip>::get) - siblings.begin();
    };
    // Children are drawn in list order, so the later branch covers the earlier one, however deep
    // the clips lie within their branches.
    return index(upper[branch]) > index(lower[branch]);
}

class Mirrowdale : public GameTest {
protected:
    Mirrowdale() : GameTest("mirrowdale") {}
    bool holds(int item) { return player.game().inventory.holds(item); }
    std::string badge(const std::string& icon) { return player.clip(icon + ".txt.stext").text; }
    /// The drag copy, which carries every flight.
    display::Clip& copy() { return player.game().flights.called(); }
};

TEST_F(Mirrowdale, RecordHasItsKeysInOrder) {
    play("open 2; new; tap mv13; tap object13");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("Mirrowdale.json"));
    // Ends the test on a wrong size. The highest index read below is 34 + 111 = 145, the last of
    // 146.
    ASSERT_EQ(keys.size(), 146U);
    const std::map<int, std::string> progress{
        {1, "iduse1"},        {15, "obj1Num"},       {56, "obj12Taken"},   {63, "clue1_hit"},
        {93, "stone_hitted"}, {103, "horns_hitted"}, {107, "maze_hitted"}, {111, "key2_hitted"}};
    // The map counts from 1 among the progress keys, which follow 35 others: number 1 is keys[35].
    for (const auto& [number, name] : progress) EXPECT_EQ(keys[34 + number], name);
    play("expect saved lastFrame 11; expect saved obj12Taken 1; expect saved stextCount 1");
    play("expect saved Clue1 0; expect saved eye_hit false");
}

TEST_F(Mirrowdale, GateNeedsTheTabletSeenAndTakesItAtTheSolvingTap) {
    playUpTo("The gate of nine dials");
    // a2 and a5 are not tapped anywhere in this test, yet the gate opens in the end, so their
    // starting faces already belong to the answer.
    const std::string eight = "tap a1 7; tap a3 6; tap a4 2; tap a6 8; tap a7 5; tap a8 5; tap a9 8;";
    play(eight + "tap a9; expect frame ldoor 1");
    // With the gate shut mv8 cannot be tapped, and play reports a command it cannot carry out by
    // throwing.
    EXPECT_THROW(play("tap mv8"), replay::Failure);

    // The last dial rests on its 0, so one more tap is the solving one.
    play("item 13; tap panel.btn; expect frame ldoor 1; press a9; release");
    // Checked straight after the release: the tablet goes with the tap itself, not when the gate
    // has finished opening. The resume then has to find the gate gone.
    EXPECT_FALSE(holds(13));
    saveAndResume();
    play("expect hidden ldoor; tap mv8; expect hidden obj8");
}

TEST_F(Mirrowdale, PaperCountsOnlyOnceUnfolded) {
    playUpTo("The sticks");
    // The paper is opened and closed without touching paper2, so the dials leave the lock on frame
    // 1. Tapping paper2 in the next step is what makes the clue count.
    play("tap Right_btn; item 19; tap panel.btn; tap mv22; tap a3 6; tap a4 8; expect frame lock 1");
    play("item 19; tap paper2; tap panel.btn; press a4; release");
    saveAndResume();
    EXPECT_FALSE(holds(19));
    play("tap object22; tap Down_btn; tap mv22; expect label f4");
}

TEST_F(Mirrowdale, SaveRightAfterADropKeepsWhatItOpened) {
    playUpTo("The fig court");
    play("tap Right_btn; tap mv16; press item 10; move mchit2; release");
    saveAndResume();
    // Item 10 is missing from the held list while the door stands at frame 43, so the record has
    // both the cost and the effect of the drop.
    play("expect frame sdoor 43; tap object16; expect held 1 5 11 12 16");
}

TEST_F(Mirrowdale, EmptyEyeStackStaysAndIsRefused) {
    playUpTo("The second eye");
    // With the panel open the drop does not reach the scene behind it, so eye1 stays hidden and
    // the stack keeps its piece.
    play("tap Right_btn; tap mv14; item 5; drag 12 mchit1; tap panel.btn; expect hidden eye1");
    // The stack holds one eye: the first drag fills eye1, and the second finds nothing to give, so
    // eye2 stays hidden and the count reads 0.
    play("drag 12 mchit1; drag 12 mchit1; expect shown eye1; expect hidden eye2");
    EXPECT_EQ(badge("md12"), "0");

    play("tap Down_btn; expect shown mirror.eye1; tap Left_btn; tap mv12");
    // The arrow is refused while the further eye is in flight, and leads away after its landing.
    play("press object12; release; move Down_btn; press; release; expect label f8");
    EXPECT_EQ(badge("md12"), "1");
    play("tap Down_btn; expect label f1; expect hidden obj12");

    play("tap Right_btn; tap mv14; press item 12; move mchit1; release");
    EXPECT_TRUE(player.game().locked());
    // eye_hit is already in the record while the scene still holds input, so leaving the app at
    // this moment loses nothing.
    play("background; foreground; expect saved eye_hit true; tap object13");
    EXPECT_FALSE(holds(12));
}

TEST_F(Mirrowdale, FurtherEyeFliesOverTheStripAtItsOwnSizeWithInputLocked) {
    playUpTo("The second eye");
    play("tap mv12");
    // Both ends of the flight are noted beforehand, because the piece itself is hidden once its
    // copy takes off.
    const display::Point piece = placement(player.clip("object12")).at;
    const display::Point icon = placement(player.clip("md12")).at;

    play("press object12; release");
    ASSERT_TRUE(player.game().flights.flying());
    const double size = placement(copy()).scale;
    play("wait 200");
    EXPECT_TRUE(player.game().locked());
    EXPECT_FALSE(player.sees("object12"));
    ASSERT_TRUE(player.sees("called"));
    EXPECT_EQ(copy().currentFrame(), 12);
    EXPECT_TRUE(drawnOver(copy(), player.clip("pannals")));
    const Placement flying = placement(copy());
    // The size must not change at all in flight, so it is compared with the value taken at the
    // start and not within a tolerance of its own.
    EXPECT_DOUBLE_EQ(flying.scale, size);
    // After 200 ms the copy has to be strictly between its ends, the icon lying to the left. A
    // jump to either end would fail.
    EXPECT_LT(flying.at.x, piece.x);
    EXPECT_GT(flying.at.x, icon.x);
    EXPECT_NE(flying.at.y, piece.y);

    // Still over the strip, and still whole, as it reaches the icon.
    play("wait 200");
    EXPECT_LT(std::abs(placement(copy()).at.x - icon.x), 10);
    EXPECT_LT(std::abs(placement(copy()).at.y - icon.y), 10);
    EXPECT_DOUBLE_EQ(placement(copy()).scale, size);

    // 500 ms after the release the flight is over, the input is free, and only now does the count
    // go up to 2.
    play("wait 100");
    EXPECT_FALSE(player.game().flights.flying());
    EXPECT_FALSE(player.game().locked());
    EXPECT_FALSE(player.sees("called"));
    EXPECT_EQ(badge("md12"), "2");
    play("tap Down_btn; expect label f1");
}

TEST_F(Mirrowdale, FurtherShellFliesToItsIconAndOnlyAYellowOneShrinks) {
    struct Case {
        const char* first;    // Takes the stack's first shell, which brings the icon.
        const char* further;  // Opens the view of a second shell.
        const char* shell;
        // Number of the stack the shell joins. The drag copy shows the frame of the same number,
        // and the icon's name is md followed by it.
        int item;
        // The item whose view the shell is taken from, which has to be gone after the continue.
        int holder;
        bool shrinks;
    };
    const std::vector<Case> cases{
        {"item 5; tap pot1; tap shel1; tap shell1; tap panel.btn", "item 6; tap pot2; tap shel2", "shell2",
         15, 6, false},
        {"item 11; tap shel6; tap shell6; tap panel.btn", "item 14; tap shel7", "shell7", 23, 14, true},
    };
    // Played once for both cases, so the second goes on from the game that the first one resumed.
    playUpTo("The shells");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shell);
        play(each.first);
        play(each.further);
        const std::string icon = "md" + std::to_string(each.item);
        play(std::string("press ") + each.shell + "; release");
        ASSERT_TRUE(player.game().flights.flying());
        const double size = placement(copy()).scale;
        play("wait 200");
        EXPECT_TRUE(player.game().locked());
        EXPECT_FALSE(player.sees(each.shell));
        EXPECT_EQ(copy().currentFrame(), each.item);
        EXPECT_TRUE(drawnOver(copy(), player.clip("panel")));
        const double scale = placement(copy()).scale;
        if (each.shrinks) {
            EXPECT_LT(scale, size);
            // Halfway the size is between its start and 0.3. At 400 ms it has to be within 0.02 of
            // 0.3.
            EXPECT_GT(scale, 0.3);
            play("wait 200");
            EXPECT_NEAR(placement(copy()).scale, 0.3, 0.02);
        } else {
            EXPECT_DOUBLE_EQ(scale, size);
        }

        // A save in flight keeps the shell, and the continue lets its holder go.
        saveAndResume();
        EXPECT_TRUE(holds(each.item));
        EXPECT_FALSE(holds(each.holder));
        EXPECT_EQ(badge(icon), "2");
        EXPECT_FALSE(player.game().locked());
    }
}

TEST_F(Mirrowdale, HolderLeavesWhenAFurtherShellLandsOrOnContinue) {
    playUpTo("The shells");
    play("item 7; tap pot3; tap panel.btn; item 7; tap shel3; press shell3; release");
    // The first shell of a stack lets its holder go at once. The further shell taken from item 5
    // below leaves its holder in place while it flies.
    EXPECT_FALSE(holds(7));
    play("expect frame panel 5; item 5; expect frame panel 5");
    play("tap panel.btn; item 5; tap pot1; tap shel1; press shell1; release; wait 200");
    // Still held 200 ms into the flight, so the save is made with the holder present and the
    // continue has to remove it.
    EXPECT_TRUE(holds(5));
    saveAndResume();
    EXPECT_FALSE(holds(5));
    EXPECT_EQ(badge("md15"), "2");
}

TEST_F(Mirrowdale, StackWithNoneLeftKeepsItsIconButShowsNoCount) {
    playUpTo("The shells");
    play("tap Right_btn 3; item 5; tap pot1; tap shel1; tap shell1; tap panel.btn");
    // Unlike the eyes of item 12, whose empty stack reads 0, this stack hides the whole count and
    // keeps only the icon.
    play("tap mv24; drag 15 mchit6; wait 1500; expect shown md15; expect hidden md15.txt");
    saveAndResume();
    play("expect shown md15; expect hidden md15.txt; tap Down_btn");
    play("item 6; tap pot2; tap shel2; tap shell2; wait 1000; tap panel.btn");
    EXPECT_EQ(badge("md15"), "1");
    // The text alone would not prove that the count is back, since a hidden clip can carry one
    // too.
    EXPECT_TRUE(player.clip("md15.txt").visible);
}

TEST_F(Mirrowdale, ChestsTakeTheirOwnShellsOneAtATime) {
    playUpTo("The chests");
    // Each shell is first offered to the wrong chest, and both doors have to stay on frame 1.
    play("tap mv24; drag 15 mchit7; drag 23 mchit6; expect frame gdoor 1; expect frame ydoor 1");
    // The second drop comes while the first is still being taken, so just one counts: gdoor moves
    // on to frame 2 only.
    play("press item 15; move mchit6; release; press item 15; move mchit6; release");
    play("wait 1500; expect frame gdoor 2");
    EXPECT_EQ(badge("md15"), "4");
    // Leave before the slot has begun to fill.
    play("press item 15; move mchit6; release; press Down_btn; release; expect frame mirror.gdoor 3");
    play("tap mv24; expect frame gdoor 3");
}

TEST_F(Mirrowdale, MazeStopsAtWallsAndWaitsForATurnAfterEachRelease) {
    playUpTo("The maze");
    play("tap Left_btn; tap mv26");
    // Holds the button long enough for the piece to run until something stops it, and returns how
    // far it went, so a result of 0, 0 means that it did not move.
    const auto roll = [this] {
        const display::Point from = player.clip("mc").position;
        play("press btn; wait 2000; release");
        const display::Point moved = player.clip("mc").position - from;
        return std::pair(moved.x, moved.y);
    };
    EXPECT_EQ(roll(), std::pair(0.0, -130.0));
    // The piece can be released with item 24 or by tapping lineway, and both have to behave alike.
    for (const char* release : {"drag 24 lineway", "tap lineway"}) {
        play(std::string("tap a_mc 4; ") + release + "; tap a_mc; " + release);
        EXPECT_EQ(roll(), std::pair(0.0, 0.0)) << release;
        // With the 4 taps and the 1 above this makes 8, which bring a_mc back to frame 1, so both
        // rounds start from the same direction.
        play("tap a_mc 3; expect frame a_mc 1");
    }
    play("tap a_mc");
    // One turn after the last release is enough to set the piece free, and it now runs 90 to the
    // right instead of 130 up.
    EXPECT_EQ(roll(), std::pair(90.0, 0.0));
}

TEST_F(Mirrowdale, SkippedMazeOpensTheDoorWhichLeadsOnOnce) {
    playUpTo("The maze");
    play("tap Left_btn; tap mv26; tap skipBtn; expect label f3; expect frame mazedoor 10");
    play("tap door; expect label f5; tap Down_btn");
    // The door has led on once, so after the return it must not take another tap.
    EXPECT_FALSE(player.clip("door").listens());
    // Item 25 is refused at mchit8 and stays in hand. Item 24 is the one that fits, and object26
    // can then be taken.
    play("tap mv26; drag 25 mchit8; expect held 24 25; drag 24 mchit8; tap object26");
    EXPECT_EQ(save()["gameStatus"], true);
    play("tap Down_btn; tap mv26; expect label f3");
}

TEST_F(Mirrowdale, SaveDuringTheEndingContinuesToTheEndPage) {
    playUpTo("The box");
    play("item 26; press item 25; move mchit9; release");
    // The app is left right after the drop, before the ending has played, so the continue must go
    // to the end page by the record alone. The last background shows that no record is stored from
    // there.
    play("background; restart; open 2; continue; expect label finalpages; background");
    EXPECT_EQ(player.storedRecord(), "");
}

TEST_F(Mirrowdale, PanelWorksAgainInASecondPlay) {
    playUpTo("The box");
    play("item 26; drag 25 mchit9; expect label finalpages; expect frame panel 1; tap again_btn");
    // The first play ended with an item's view in use. In the new one item 5 must show its own
    // pot1, and closing it must bring the panel back to frame 1.
    play("new; tap mv5; item 5; expect shown pot1; tap panel.btn; expect frame panel 1");
}

TEST_F(Mirrowdale, QuickTapsOnADialAllCount) {
    playUpTo("The gate of nine dials");
    // The gate takes its answer only after the tablet has been seen, so the dials are tapped with
    // the lock ready to respond.
    play("item 13; tap panel.btn");
    for (const char* dial : {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"})
        expectQuickTapsCount(dial, dial, player.clip(dial).totalFrames() - 1);
}

}  // namespace
