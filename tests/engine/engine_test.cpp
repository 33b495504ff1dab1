// The engine's own rules, on the model game.
#include "engine/save_record.h"
#include "games/kelvorn/quarn4.h"
#include "tests/support/play_test.h"

namespace {

using testing::ElementsAre;

// Badges are read from the text on the icon, so tests compare what the player sees with what the
// game saves.
class Engine : public GameTest {
protected:
    Engine() : GameTest("kelvorn") {}
    std::string badge(int item) { return player.clip("md" + std::to_string(item) + ".txt.stext").text; }

    /// Whether a Kelvorn record offers a continue.
    bool offersContinue(const std::string& record) {
        // The record is written straight into storage, and the restart makes the app read it
        // afresh. Frame 2 of loadbtn is the one that offers a continue.
        files.write("dkpjnknr.json", record);
        play("restart; open 1");
        return player.clip("loadbtn").currentFrame() == 2;
    }
};

TEST_F(Engine, ContinueBringsBackSceneItemsAndClock) {
    playUpTo("The mound and the helmet");
    play("tap mv22");
    // The whole record is compared after the resume, so a value that is saved but not restored
    // properly shows up even if no step names it.
    Json before = save();
    saveAndResume();
    play("expect label f28; expect hidden Left_btn");
    EXPECT_EQ(save(), before);
    EXPECT_THAT(player.game().inventory.array, ElementsAre(21, 3, 26, 2, 14, 1, 11, 4));
    play("tap Down_btn; expect label f6; expect hidden scroll1; expect hidden Right_btn");
}

TEST_F(Engine, OnlyASaveReachesStorageAndANewGameClearsItAtOnce) {
    play("open 1; tap play_btn; background; foreground; tap next_btns; tap Right_btn");
    EXPECT_EQ(player.storedRecord(), "");
    // Going home by hmeYesBtn writes the record. The new game is then cut off by a restart before
    // it saves anything, so the missing offer proves that starting it cleared the old record.
    play("tap hm_btn; tap hmeYesBtn; expect saved lastFrame 5; open 1; tap play_btn; restart; open 1");
    play("expect frame loadbtn 1");
}

TEST_F(Engine, RecordMustMakeSenseButNeedNotBeComplete) {
    // Each record is refused as a whole for its one fault, be it a missing or impossible
    // lastFrame, an item that is unknown or listed twice, or a value of the wrong type or out of
    // range.
    for (const char* nonsense :
         {R"({"score": 7})", R"({"lastFrame": 3})", R"({"lastFrame": 34})", R"({"lastFrame": "5"})",
          R"({"lastFrame": 5, "array": [27]})", R"({"lastFrame": 5, "array": [4, 4]})",
          R"({"lastFrame": 5, "ropeNum": 2})", R"({"lastFrame": 5, "open1": 1})",
          R"({"lastFrame": 5, "StickCount": -1})", R"({"lastFrame": 5, "score": 1e30})"}) {
        EXPECT_FALSE(offersContinue(nonsense)) << nonsense;
    }
    // A valid lastFrame is enough. The keys after it do not spoil the record, and what is absent
    // leaves the strip empty.
    ASSERT_TRUE(offersContinue(R"({"lastFrame": 5, "gid": 17, "anothermov": {"x": 1}, "once": true})"));
    play("continue; expect label f1; expect held; tap Left_btn; expect label main");
    EXPECT_NEAR(player.game().timeCnt, 480, 2);
}

// A record of a game well under way, whose last key makes no sense, leaves a new game as it was.
TEST_F(Engine, RecordLoadsWholeOrNotAtAll) {
    playUpTo("The mound and the helmet");
    Json spoilt = save();
    // The last key is spoilt so that everything before it is still good: a reader that stored
    // values as it went would have changed the game by the time it failed.
    std::prev(spoilt.end()).value() = "nonsense";
    play("restart; open 1; new");
    const Json before = save();
    // If both games held the same items, a partial load could go unnoticed.
    ASSERT_NE(before["array"], spoilt["array"]);

    platform::Record record(files, "spoilt");
    record.data = spoilt;
    EXPECT_FALSE(engine::SaveRecord(player.game(), record).read());
    EXPECT_EQ(save(), before);
}

TEST_F(Engine, ContentIsBoundToAClipOnce) {
    play("open 1; new");
    display::Clip& arrow = player.clip("Left_btn");
    ASSERT_FALSE(arrow.hasScripts());
    int runs = 0;
    const engine::Content counted = engine::Content().run([&runs] { ++runs; });
    counted.bind(player.game(), arrow);
    EXPECT_EQ(runs, 1);
    // The second binding must throw before it runs anything, hence the count is still 1.
    EXPECT_THROW(counted.bind(player.game(), arrow), std::logic_error);
    EXPECT_EQ(runs, 1);
}

TEST_F(Engine, SecondArrowPressWithinTheStepIsLockedOut) {
    play("open 1; new; move Right_btn");
    // No time passes between the two presses, so the second falls within the step of the first.
    // Had it counted, the game would have gone beyond f1.
    for (int press = 0; press < 2; ++press) {
        player.press();
        player.release();
    }
    play("wait 100; expect label f1");
}

TEST_F(Engine, PieceInHandIsSavedAndAMissGivesItBack) {
    playUpTo("The sun altar, and the hammer");
    play("press item 11; move 400 100");
    // The icon shows one piece fewer while that piece is in hand, but the save counts all three.
    // The second look at the badge shows that saving did not put the piece back.
    EXPECT_EQ(badge(11), "2");
    EXPECT_EQ(save()["RoundCount"], 3);
    EXPECT_EQ(badge(11), "2");
    // Leaving the drag area ends the drag; the release over the arrow after it does nothing.
    play("move 400 441; wait 500; move Right_btn; release; expect label f3");
    EXPECT_EQ(badge(11), "3");
    player.requireInventoryInOrder();
}

TEST_F(Engine, OpenPanelRefusesTheSceneAndOtherExaminableItemsAreDragged) {
    playUpTo("The mound and the helmet");
    // While the panel is open, a drag onto the scene behind it has no effect. After it is closed,
    // the same item works on the same box and is used up.
    play("tap mv22; item 21; drag 4 scene.box1; expect frame scene.box1 1; expect frame panel 3");
    play(
        "item 21; expect frame panel 3; tap panel.btn; expect hidden panel; drag 4 box1; expect frame box1 "
        "13");
    EXPECT_FALSE(player.game().inventory.holds(4));
}

TEST_F(Engine, ReleaseWithinTheDebounceMissesAndTheItemFliesHome) {
    playUpTo("The fish shrine, and the roped anchor");
    // The second item is released on its target so soon after the first that it misses, although
    // the target is right. The same drag after the wait succeeds, so it was the timing that failed
    // it.
    play(
        "tap Right_btn; tap mv6; tap open10door; press item 7; move mchit1; release; press item 17; move "
        "mchit1; release");
    EXPECT_FALSE(player.game().hand.dragging());
    play("wait 400; release; expect frame fs2 1; expect shown md17");
    player.requireInventoryInOrder();
    play("drag 17 mchit1; expect frame fs2 2");
}

TEST_F(Engine, InputComesBackWhenTheLastOwnerLetsGoOrIsRemoved) {
    play("open 1; new");
    engine::Game& game = player.game();
    const auto locked = [&game] {
        // Checked on every look, so that the lock and the switch that really stops input cannot
        // drift apart.
        EXPECT_EQ(game.mouseChildren, !game.locked());
        return game.locked();
    };
    auto& one = player.clip("mv2");
    auto& other = player.clip("mv3");
    // Both orders of letting go are tried, because the input must wait for the last owner and not
    // for a particular one.
    for (const bool oneFirst : {true, false}) {
        game.DisabledFunc(one);
        game.DisabledFunc(other);
        game.DisabledFunc(one);  // An owner holds once, however often it locks.
        // The scene holds no lock, so its letting go frees nobody else's.
        game.EnabledFunc(game.scene());
        game.EnabledFunc(oneFirst ? one : other);
        EXPECT_TRUE(locked());
        game.EnabledFunc(oneFirst ? other : one);
        EXPECT_FALSE(locked());
    }

    // A removed owner lets go within a frame; the others keep their hold.
    game.DisabledFunc(one);
    // A second owner that stays, to show that removing the first gives up only its own hold.
    game.DisabledFunc(game.flights.called());
    one.remove();
    // A removed owner's hold is dropped when the next frame comes, not by the removal itself.
    player.nextFrame();
    EXPECT_TRUE(locked());
    game.EnabledFunc(game.flights.called());
    EXPECT_FALSE(locked());
    game.DisabledFunc(other);
    other.remove();
    player.nextFrame();
    EXPECT_FALSE(locked());

    // The scene that goes takes the holds of its clips with it.
    game.DisabledFunc(player.clip("mv4"));
    game.gotoAndStop("f1");
    EXPECT_FALSE(locked());
    play("tap Left_btn; expect label main");
}

TEST_F(Engine, ToolOfTwoUsesComesBackOnceAndASaveInItsLastUseSettlesIt) {
    playUpTo("The seahorse lock");
    player.requireInventoryInOrder();
    // The save falls in the middle of the use, while the strip still holds the tool. Resuming must
    // not give that use back, so the tool is gone.
    play("tap Left_btn 5; tap mv4; press item 1; move mchit1; release; wait 300");
    EXPECT_TRUE(player.game().inventory.holds(1));
    saveAndResume();
    EXPECT_FALSE(player.game().inventory.holds(1));
}

TEST_F(Engine, PickUpThatReplacesAReturnFlightShowsTheIconsAgain) {
    playUpTo("The mound and the helmet");
    // The missed item is still flying home when the next one is picked up. The strip must end up
    // with all its icons shown, the new item last and item 25 gone.
    play("press item 3; move 400 100; release");
    player.game().inventory.subtakeInv(16);
    player.game().inventory.useUp(25);
    play("expect held 4 11 1 14 2 26 3 21 16; expect shown md3");
    player.requireInventoryInOrder();
}

TEST_F(Engine, StripScrollsByItsStepWithinItsBounds) {
    play("open 1; new; tap Down_Arr");
    // The strip starts at its lower bound, 45, so Down moves nothing. Eight steps up of 350 would
    // give -2755, but it stops after six, at -2055.
    EXPECT_EQ(player.clip("content").position.y, 45);
    play("tap Up_Arr 8");
    EXPECT_EQ(player.clip("content").position.y, 45 - 6 * 350);
}

TEST_F(Engine, PauseCoversTheSceneButHoldsNoTick) {
    play("open 1; new; tap pause_btn; wait 3000");
    // The pause cover takes the tap, which the player reports as a failure. The score shows that
    // the clock ran on for the three seconds.
    EXPECT_THROW(play("tap mv1"), replay::Failure);
    EXPECT_EQ(player.game().score, 21);
    play("tap pause_btn; tap mv1; expect label f7");
}

TEST_F(Engine, AgainStartsFromNothing) {
    playUpTo("The way up");
    play("drag 26 Diamondhit; drag 25 box1; expect label finalpages");
    EXPECT_GT(std::stoi(player.clip("total_txt").text), 0);
    // With no record left, pressing continue does nothing and the play page stays. The new game
    // then has an empty strip and every checked clip back on frame 1.
    play("tap again_btn; expect frame loadbtn 1; continue; expect label playpage; new");
    play("expect held; expect frame md21 1; expect frame panel 1; expect frame mv1.mirror 1; tap Right_btn");
    player.requireInventoryInOrder();
}

/// Kelvorn, with two ways of its first room that lead back to it.
class LoopingKelvorn : public kelvorn::Quarn4 {
public:
    LoopingKelvorn(const launcher::Host& host, kelvorn::MyVar4& state) : Quarn4(host, state) {
        // The description is changed after the base class has filled it in. The scene "main" must
        // exist there, as the result of the search is used unchecked.
        engine::Scene& first = *std::ranges::find(description.scenes, "main", &engine::Scene::label);
        first.left = first.up = "main";
    }
};

// The exit rests at the end of its ending as the scene is entered, so not a frame of play is shown.
TEST_F(Engine, ContinueDuringTheEscapeGoesToTheEndPageAsTheSceneIsEntered) {
    playUpTo("The way up");
    play("drag 26 Diamondhit; press item 25; move box1; release; wait 1000");
    save();
    play("restart; open 1");
    // Pressed by hand with no step of waiting, so the label is the one the game has as soon as the
    // scene is entered.
    player.press(player.shownClip("loadbtn"));
    player.release();
    EXPECT_EQ(player.game().currentLabel(), "finalpages");
}

class Arrows : public PlayTest {
protected:
    Arrows()
        : PlayTest([] {
              launcher::GameList games = app::games();
              // Only slot 1 is replaced, which is the one that "open 1" starts.
              games[1] = engine::slotFor<LoopingKelvorn, kelvorn::MyVar4>("Kelvorn");
              return games;
          }) {}
};

TEST_F(Arrows, AnArrowThatLeadsBackToItsOwnSceneIsHidden) {
    play("open 1; new; expect label main; expect hidden Left_btn; expect hidden Up_btn");
    play("expect shown Right_btn");
    // The arrow must be hidden again on every way back into the scene: by the arrow of a
    // neighbouring scene here, and by Down_btn from a closer view below.
    play("tap Right_btn; expect shown Left_btn; tap Left_btn; expect label main; expect hidden Left_btn");
    play("tap mv1; tap Down_btn; expect hidden Left_btn; expect hidden Up_btn");
}

}  // namespace
