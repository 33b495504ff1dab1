/*
 * Plays the brastovine game with short command strings and checks both the screen and the JSON
 * record. A test starts from a new game, from a named stage through playUpTo, or from a small
 * hand-made record through continueAt. Commands then tap, drag and type, their expect clauses
 * check clips, labels and held items, and save() returns the record for a look at single flags.
 * Several tests split a drag into press, move and release, so that they can look at the record
 * right after the release.
 */
#include "tests/support/play_test.h"

namespace {

class Brastovine : public GameTest {
protected:
    Brastovine() : GameTest("brastovine") {}

    /// Continues a game in scene "f<scene>" whose record holds only these keys besides.
    void continueAt(int scene, Json record) {
        // The saved frame number lies four above the scene number, so scene 23 is written as
        // lastFrame 27.
        record["lastFrame"] = scene + 4;
        files.write("brastovine.json", record.dump());
        play("restart; open 6; continue");
    }

    std::string text(const std::string& name) { return player.clip(name).text; }
};

TEST_F(Brastovine, RecordHasItsKeysInOrder) {
    play("open 6; new; tap mv1; tap wheel1Num");
    const Json record = save();
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    ASSERT_TRUE(files.exists("brastovine.json"));
    // Stops here on a wrong count, since the landmark indexes below go up to 128.
    ASSERT_EQ(keys.size(), 129U);
    const std::map<int, std::string> landmarks{
        {0, "clueArr"},       {35, "obj1Num"},        {56, "wheel1Num"},     {71, "wheelCount"},
        {75, "door1_hitted"}, {96, "lighter_hitted"}, {113, "enter_hitted"}, {128, "wheel8_hit"}};
    for (const auto& [index, name] : landmarks) EXPECT_EQ(keys[index], name);
    // Comparing dumped text checks the types too: a count saved as true or as a quoted "1" would
    // not give 11false.
    EXPECT_EQ(record["obj1Num"].dump() + record["wheelCount"].dump() + record["door1_hitted"].dump(),
              "11false");
}

// What the examine views have made of their items shows on the icons from the first frame of a continue.
TEST_F(Brastovine, LitRevealedRopedAndHookedLooksComeBackWithTheRecord) {
    expectLooksComeBack({
        {"The gauge box",
         "tap mv6; tap a1 2; tap a3; tap a4; tap object4; tap Down_btn; item 4; tap lighter; tap panel.btn",
         "md4"},
        {"The ant farm",
         "tap mv11; drag 15 mchit2; drag 15 mchit2; drag 15 mchit2; tap object8; tap Down_btn; item 8; tap "
         "stick;"
         "tap panel.btn",
         "md8"},
        {"Two tools", "item 3; drag 5 mchit3; tap panel.btn", "md3"},
        {"Two tools", "item 21; drag 13 mchit8; tap panel.btn", "md21"},
    });
}

TEST_F(Brastovine, GateStaysOpenAfterASaveAtTheDrop) {
    playUpTo("The gate");
    play("press item 9; move mchit14; release");
    saveAndResume();
    play("expect held 1 2 3; tap Right_btn; expect label f1");
}

// Small waits carry ldoor to frame 64, with Right_btn hidden until then. Left_btn is pressed with
// no further wait, so the scene is left just as the gate finishes; one tap on Right_btn comes back
// and the second goes through.
TEST_F(Brastovine, GateStaysOpenIfThePlayerLeavesOnItsLastFrame) {
    playUpTo("The gate");
    play("press item 9; move mchit14; release");
    while (player.clip("ldoor").currentFrame() < 64) play("expect hidden Right_btn; wait 10");
    play("press Left_btn; release; expect label f4; tap Right_btn 2; expect label f1");
}

TEST_F(Brastovine, DropSetsItsFlagInTheTurnThatUsesTheItemUp) {
    struct Case {
        int scene, item;
        std::string zone, flag;
        // A flag already set in the record. Item 11, for instance, is refused without
        // bottle_hitted; rows that name no flag get the default.
        std::string before = "door1_hitted";
    };
    const std::vector<Case> cases{{23, 18, "mchit1", "fire_hitted"},
                                  {12, 6, "mchit5", "shovel_hitted"},
                                  {11, 8, "mchit6", "scale_hitted", "stickclue_hitted"},
                                  {22, 14, "mchit7", "key1_hitted"},
                                  {34, 20, "mchit9", "magnetrope_hitted"},
                                  {38, 19, "mchit10", "rod_hitted", "door3_hitted"},
                                  {39, 16, "mchit12", "knife_hitted"},
                                  {31, 17, "mchit13", "bottle_hitted"},
                                  {31, 11, "mchit13", "cleaner_hitted", "bottle_hitted"}};
    for (const Case& each : cases) {
        // The item is the only one held, so an empty array afterwards proves that it was used up.
        continueAt(each.scene, {{"array", {each.item}}, {each.before, true}});
        play("press item " + std::to_string(each.item) + "; move " + each.zone + "; release");
        const Json record = save();
        EXPECT_EQ(record[each.flag], true) << each.flag;
        EXPECT_TRUE(record["array"].empty()) << each.flag;
    }
    continueAt(1, {{"array", {13, 21}}});
    play("item 21; press item 13; move mchit8; release");
    EXPECT_EQ(save()["hook_hitted"], true);
}

TEST_F(Brastovine, MagnetIsKeptAndOnlyThenExamined) {
    continueAt(20, {{"array", {3}}});
    // The save cuts the first drop short after 600. The continue shows mdoor at frame 1, no lens
    // and the item still held, so the drop is made again, and the finished one shows the lens.
    play("press item 3; move mchit4; release; wait 600");
    saveAndResume();
    play("expect frame mdoor 1; expect hidden md3.lens; drag 3 mchit4; expect shown md3.lens");
    play("tap object9; expect hidden magnet");
    play("expect held 3 9; item 3; expect frame panel 7");
}

TEST_F(Brastovine, LockIsSolvedInTheTurnThatUsesItsClueUp) {
    // The clue's name gives both flags: for "scroll", scroll_hitted goes into the record
    // beforehand and scrollclue_hitted is looked for after the steps.
    const auto solves = [this](int scene, int item, const std::string& clue, const std::string& steps) {
        continueAt(scene, {{"array", {item}}, {clue + "_hitted", true}});
        play(steps);
        const Json record = save();
        EXPECT_EQ(record[clue + "clue_hitted"], true) << clue;
        EXPECT_TRUE(record["array"].empty()) << clue;
    };
    // The gauges are set partly on their way up and partly on their way down.
    solves(13, 12, "scroll", "tap a1 4; tap a3 5; press a4; release");
    solves(15, 10, "paper", "tap a1 3; tap a2 5; tap a3 6; tap a4 8; press a5; release");

    // Written out because the last move here is a letter, not a tap. It goes straight to the
    // stage, so that save() follows it at once.
    continueAt(26, {{"array", {7}}, {"ticket_hitted", true}});
    play("type txt1 t; type txt2 c; press txt3; release");
    player.game().stage().typeText("t");
    EXPECT_EQ(save()["ticketclue_hitted"], true);
}

TEST_F(Brastovine, SaveDuringTheRideContinuesToTheEndPage) {
    continueAt(3, {{"wheel_hitted", true}});
    play("press enter; release; wait 1000; background; restart; open 6; continue; expect label finalpages");
}

// Saved after the fourth horn went in and before the board lit: the continue finishes the board, whose
// lamps are another scene, and enters that scene once.
TEST_F(Brastovine, SaveWithAllFourHornsPlacedContinuesToTheLitLamps) {
    // The record names scene 29 and has no horn_hitted, so the label f30 and the flag found below
    // both come from the continue.
    continueAt(29, {{"horn1_hit", true}, {"horn2_hit", true}, {"horn3_hit", true}, {"horn4_hit", true}});
    play("expect label f30; tap Down_btn; expect label f5; tap mv23; expect label f30");
    EXPECT_EQ(save()["horn_hitted"], true);
}

TEST_F(Brastovine, EndPageOffersNoNextGameAndItsAgainButtonLeadsToTheMenu) {
    playUpTo("The ride");
    play(
        "tap enter; expect label finalpages; expect hidden nxt_level; expect shown again_btn; tap again_btn");
    play("expect shown m1; expect frame lmc 1; open 6; expect frame loadbtn 1");
}

TEST_F(Brastovine, ItemsAreRefusedOutOfTurn) {
    continueAt(31, {{"array", {11}}});
    play("drag 11 mchit13; expect frame tdoor 1; expect held 11");
    // No ants without the fire.
    play("tap Down_btn; tap Right_btn; tap mv17; expect label f4");
    continueAt(38, {{"array", {19, 14, 16, 7}}});
    // Three refusals in a row: item 19 lacks door3_hitted, item 14 is the wrong one for mchit12,
    // and item 16 is right but comes while the view of item 7 is open.
    play("drag 19 mchit10; tap Down_btn; tap mv32; drag 14 mchit12; item 7; drag 16 mchit12");
    play("expect held 19 14 16 7");
}

TEST_F(Brastovine, StickLockNeedsBothClues) {
    for (const char* clue : {"stick_hitted", "letter_hitted"}) {
        continueAt(21, {{clue, true}});
        play("tap a1 3; tap a2 2; tap a3 2; tap a4 3; expect frame box1 1");
    }
}

TEST_F(Brastovine, ARoomGivesNoClueByItsMirrors) {
    continueAt(5, {{"key2_hitted", true}, {"paperclue_hitted", true}, {"horn_hitted", true}});
    play("tap Right_btn 3; expect label f1");
    const Json record = save();
    for (const char* clue : {"stamp_hitted", "color_hitted", "number_hitted"}) EXPECT_EQ(record[clue], false);
}

TEST_F(Brastovine, KeypadClearsWhatItRefuses) {
    const std::string code = "tap n3; tap n2; tap n1; tap n9; tap n2";
    continueAt(27, Json::object());
    play("tap numberbox; " + code + "; tap green_btn; expect frame box1 1");
    EXPECT_EQ(text("keypad.txt"), "");

    continueAt(27, {{"number_hitted", true}});
    play("tap numberbox; " + code + "; tap n0");
    EXPECT_EQ(text("keypad.txt"), "321920");
    // The sixth digit makes 321920 wrong. The 7 typed next has to be wiped by red_btn, or the code
    // would go in as 732192.
    play("tap green_btn; expect frame box1 1; tap n7; tap red_btn; " + code + "; tap green_btn");
    play("expect frame box1 20; tap Down_btn; tap mv20; expect label f7");
}

TEST_F(Brastovine, LetterFieldHoldsOneCapitalAndNeedsTheTicket) {
    continueAt(26, {{"array", {7}}});
    // The t replaces the x instead of joining it, and lower case reads back as capitals. The
    // letters are right, but ticket_hitted is missing and the box stays shut.
    play("type txt1 x; type txt1 t; type txt2 c; type txt3 t; expect frame box1 1");
    EXPECT_EQ(text("txt1") + text("txt2") + text("txt3"), "TCT");
    // Examining item 7 brings the clue; typing a letter that is already there has the word checked
    // again.
    play("item 7; tap panel.btn; type txt2 C; expect shown object12");
}

TEST_F(Brastovine, WrongPressSpoilsTheRingUntilTheNextVisit) {
    const std::string order =
        "tap num1; tap num4; tap num3; tap num7; tap num1; tap num8; tap num2; tap num1";
    continueAt(35, {{"line_hitted", true}});
    // A first press on num5 spoils the ring, so the full order after it does nothing. Leaving and
    // entering again by mv28 clears it, and the same eight presses then work.
    play("tap num5; " + order + "; expect frame box1 1; tap Down_btn; tap mv28; " + order);
    play("expect shown wheel7Num");
}

TEST_F(Brastovine, PiecesTurnOnceAndAreForgottenOnLeaving) {
    continueAt(36, Json::object());
    // The second tap leaves a4 at frame 20. With three of the four pieces turned, a3 alone would
    // open the box on the next visit if the turns were remembered.
    play("tap a4 2; tap a2; tap a1; expect frame a4 20; expect frame box1 1");
    play("tap Down_btn; tap mv29; tap a3; expect frame a4 1; expect frame box1 1");
}

TEST_F(Brastovine, LastWheelHeldTakesTheIconAndTheNextBringsItBack) {
    play("open 6; new; tap mv1; tap wheel1Num; tap Down_btn; tap Left_btn 2; drag 1 mchit15");
    play("expect frame wheel1 2; expect frame wheel2 1");
    Json record = save();
    EXPECT_EQ(record["obj1Num"], 0);
    EXPECT_TRUE(record["array"].empty());

    continueAt(14, record);
    play("tap wheel2Num; expect held 1");
    EXPECT_EQ(text("md1.txt.stext"), "1");
}

TEST_F(Brastovine, MagnetBackInTheStripIsNoLongerDrawnByTheKey) {
    playUpTo("The gate's key");
    play(
        "tap Left_btn 2; tap mv13; drag 3 mchit4; expect held 1 2 3; expect shown object9; expect hidden "
        "magnet");
    play("tap Down_btn; expect hidden mv13.mirror.magnet; tap mv13; expect hidden magnet");
}

TEST_F(Brastovine, QuickTapsOnADialAllCount) {
    playUpTo("The gauge box");
    play("tap mv6");
    // One tap fewer than the dial has frames, which is the way from the first face to the last.
    for (const char* dial : {"a1", "a2", "a3", "a4"})
        expectQuickTapsCount(dial, dial, player.clip(dial).totalFrames() - 1);
}

}  // namespace
