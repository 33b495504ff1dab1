/*
 * Plays the launcher through lines of taps, waits and expectations, then checks the hosted game,
 * the headless device and the `Memory` that `FixtureGame` fills. `play` moves the clock and the
 * pointer, `game()` reads the state that results, and `tenSeconds` turns it into a rate of points
 * and seconds. The last two tests run the real games, to check the saved score and that a
 * destroyed app no longer hears its device.
 */
#include "tests/launcher/fixture_game.h"
#include "tests/support/play_test.h"

namespace {

using testing::ElementsAre;

// A base listed before `PlayTest`, so that the memory is built before the player and destroyed
// after it, as games write to it by reference. A member of `Launcher` would come too late and go
// too early.
struct WithMemory {
    FixtureGame::Memory memory;
};

class Launcher : protected WithMemory, public PlayTest {
protected:
    Launcher() : PlayTest([&kept = memory] { return FixtureGame::sixOf(kept); }) {}

    // Needs an open game, and is asked anew each time, since leaving or moving to the next slot
    // replaces the game.
    launcher::HostedGame& game() const { return *player.hostedGame(); }

    /// The points scored and the seconds counted down in the next ten seconds.
    std::pair<int, int> tenSeconds() {
        const int score = game().score;
        const double countdown = game().timeCnt;
        play("wait 10000");
        return {game().score - score, static_cast<int>(countdown - game().timeCnt)};
    }

    // Seven points and one second of countdown for each second of play.
    static constexpr std::pair kRunning{70, 10};
    static constexpr std::pair kHeld{0, 0};
};

TEST_F(Launcher, IntroLeadsThroughBothPagesToTheMenuAndTheirLinksOpen) {
    play("wait 2600");
    EXPECT_FALSE(player.sees("play_btn"));
    play("wait 100; tap privacy; expect opened /m/privacy-policy.html");
    play("tap more_btn; expect opened /store/apps/developer?id=Six%20Escapes&hl=en; tap play_btn");
    play("tap rateBtn; expect opened ?id=123456; tap next_btns; expect shown m6; expect hidden txt");
    // One sound for each tap so far: privacy, more_btn, play_btn, rateBtn and next_btns.
    EXPECT_EQ(player.device().soundsPlayed, std::vector<std::string>(5, "Button"));

    play("tap n1; tap m7; tap m8; tap n1; expect frame lmc 2; tap n2; tap m3");
    EXPECT_THAT(memory.created, ElementsAre(3));
}

TEST_F(Launcher, LoadingScreenSwallowsTapsAndWaitsForTheForeground) {
    play("wait 3000; tap play_btn; tap next_btns; press m2; release");
    EXPECT_THROW(play("press m1"), replay::Failure);
    play("background; wait 10000");
    // The clip has got to frame 201 by now, but the ad waits until the app is in front again.
    EXPECT_EQ(player.clip("load_mc").currentFrame(), 201);
    EXPECT_FALSE(player.sees("ad_close"));
    play("foreground; wait 200; tap ad_close; expect label playpage");
    EXPECT_THAT(memory.created, ElementsAre(2));
}

TEST_F(Launcher, TicksRunOnlyInActivePlay) {
    play("open 1");
    EXPECT_EQ(tenSeconds(), kHeld);
    play("new");
    EXPECT_EQ(game().timeCnt, 480);
    EXPECT_EQ(game()["v3"].position.y, 440);
    // Moved away, so that the check after the loop shows that play puts it back.
    game()["v3"].position.y = 0;

    for (const auto& [hold, lift] : {std::pair{"background", "foreground"},
                                     {"offline", "online"},
                                     {"tap hint", "tap vidNo_Btn"},
                                     {"tap hm_btn", "tap hmeNoBtn"}}) {
        play(hold);
        EXPECT_EQ(tenSeconds(), kHeld) << hold;
        play(lift);
        EXPECT_EQ(tenSeconds(), kRunning) << lift;
    }
    EXPECT_EQ(game()["v3"].position.y, 440);
    game().gameStatus = true;
    EXPECT_EQ(tenSeconds(), std::pair(70, 0));
    play("tap exit");
    EXPECT_EQ(tenSeconds(), kHeld);
}

TEST_F(Launcher, StartingATickTwiceDoesNotDoubleItAndDialogsSwallowTaps) {
    // A second timer from the repeated start would give 140 points and 20 seconds below.
    play("open 1; new; tap hm_btn; tap hmeYesBtn; open 1; continue; continue; tap next_btns");
    EXPECT_EQ(tenSeconds(), kRunning);
    // The second and third entries first close the dialog that the one before left open; the third
    // then waits out the second that the offline notice takes to come.
    for (const char* opening :
         {"tap hm_btn", "tap hmeNoBtn; tap hint", "tap vidNo_Btn; offline; wait 1000"}) {
        play(opening);
        EXPECT_THROW(play("press exit"), replay::Failure) << opening;
    }
}

TEST_F(Launcher, AdBreakComesAfter480SecondsScoresNothingAndFreezesInTheBackground) {
    play("open 1; new; wait 479000");
    EXPECT_FALSE(player.sees("ins"));
    play("wait 1500");
    const int score = game().score;
    const int frame = player.clip("ins").currentFrame();
    play("background; wait 9000");
    EXPECT_EQ(player.clip("ins").currentFrame(), frame);
    play("foreground; wait 3000");
    EXPECT_EQ(game().score, score);
    // Play had run 480.5 seconds before the background and runs 3 more after it, so the ticks at
    // 481, 482 and 483 take a countdown begun again at 480 down to 477. The nine seconds away do
    // not count.
    EXPECT_EQ(game().timeCnt, 477);
    play("wait 800; tap ad_close; expect frame nMc 3; expect shown advert");
    EXPECT_EQ(tenSeconds(), kRunning);
}

TEST_F(Launcher, ContinueGoesOnFromTheSavedCountdownAndOnlyWhileItIsOffered) {
    // Set before the page opens, as its script looks then whether to offer the load button. The
    // value 0 counts as saved and brings the ad break within a second.
    memory.savedCountdown = 0;
    play("open 1; continue; wait 1000");
    EXPECT_TRUE(player.sees("ins"));
    play(
        "expect label main; tap exit; tap again_btn; expect frame loadbtn 1; continue; expect label "
        "playpage");
    EXPECT_EQ(tenSeconds(), kHeld);
}

TEST_F(Launcher, LeavingByTheDialogSavesAndEndsAllThatTheGameHadRunning) {
    play("open 1; tap hm_btn; tap hmeNoBtn");
    EXPECT_EQ(tenSeconds(), kHeld);
    play("new; tap hm_btn; tap hmeYesBtn; expect shown m1");
    EXPECT_EQ(memory.saves, 1);
    const int timeouts = memory.timeouts;
    // The game's one-second timer would add five here if it outlived the game.
    play("wait 5000");
    EXPECT_EQ(memory.timeouts, timeouts);
}

TEST_F(Launcher, NextGameLeadsThroughTheSlotsAndSlotSixOffersNoneAndLeavesOnAgain) {
    play("open 1");
    for (int slot = 1; slot <= 5; ++slot) {
        play("new; tap exit; expect shown nxt_level; tap nxt_level; expect label playpage");
        play("tap hint; tap vid_Btn; expect opened /videos/Game" + std::to_string(slot + 1) + ".html");
    }
    play("new; tap exit; expect hidden nxt_level; tap again_btn; expect shown m1");
    // In slot 5 the again button returns to the first page of the same game, so 5 is created just
    // once more; in slot 6 it led to the menu.
    play("open 5; new; tap exit; tap again_btn; expect label playpage; expect shown nxt_level");
    EXPECT_THAT(memory.created, ElementsAre(1, 2, 3, 4, 5, 6, 5));
    EXPECT_EQ(memory.saves, 0);
}

TEST_F(Launcher, HintShowsAVideoOnceAGameAndThenTheWalkthrough) {
    const auto showsVideo = [&] {
        player.device().opened.clear();
        play("tap hint; press vid_Btn; release");
        // Looked at before anything settles: either the video is up and no page has opened yet, or
        // the page opened straight away. Once settled, the page has opened in both cases.
        const bool video = player.sees("ad_close");
        EXPECT_EQ(player.device().opened.empty(), video);
        player.settle();
        play("expect opened /videos/Game2.html; expect hidden watch_vid");
        return video;
    };
    // A refused hint does not use up the video.
    play("open 2; new; tap hint; tap vidNo_Btn");
    EXPECT_THAT(player.device().opened, testing::IsEmpty());
    EXPECT_TRUE(showsVideo());
    EXPECT_FALSE(showsVideo());
    play("tap hm_btn; tap hmeYesBtn; open 2; continue");
    // Reopening makes a new game object, which has its video again even though the countdown is
    // continued.
    EXPECT_TRUE(showsVideo());
}

TEST_F(Launcher, OfflineNoticeComesOnlyIfThePauseLastsAndSavesBeforeItQuits) {
    play("offline; wait 5000; expect hidden popUp; online; open 1; new");
    // The return after 900 ms cancels the notice, due at 1000, rather than delaying it.
    play("offline; wait 900; online; wait 2000; expect hidden popUp");
    EXPECT_EQ(player.device().silencings, 0);
    play(
        "offline; wait 1000; expect shown popUp; online; expect hidden popUp; offline; wait 1000; "
        "expect shown popUp; tap popUp.okBtn");
    EXPECT_EQ(player.device().silencings, 2);
    EXPECT_EQ(memory.saves, 1);
    EXPECT_TRUE(player.device().hasQuit);
}

TEST_F(Launcher, OfflineNoticeTakesNoTouchAsItComesOrGoesByItself) {
    // The finger was aimed at the game just before the notice came up over it: its quit button stays.
    play("open 1; new; offline; wait 1000; move popUp.okBtn; press; release");
    EXPECT_FALSE(player.device().hasQuit);
    // Nor does the game get a touch aimed at the notice as it goes.
    play("expect shown popUp; online");
    EXPECT_FALSE(player.sees("popUp"));
    EXPECT_TRUE(player.stage().pointer().settling());
}

TEST_F(Launcher, OwnKeyboardShowsWhileAFieldHasTheFocusUnlessTheSystemShowsOne) {
    play("open 1; new; tap word; expect shown keyboard; tap keyboard.O; tap keyboard.K");
    const std::string& word = game()["word"].text;
    // This fills the field to its three characters, "OKs", and the erase key takes the s off
    // again.
    player.stage().typeText("s");  // The device's keys type as well.
    play("tap keyboard.erase; tap word; expect shown keyboard");
    EXPECT_EQ(word, "OK");
    play("tap keyboard.done; expect hidden keyboard");
    player.stage().typeText("x");
    play("tap word; expect shown keyboard; tap hm_btn; expect hidden keyboard; tap hmeNoBtn");
    EXPECT_EQ(word, "OK");

    player.device().systemKeyboard = true;
    play("tap word; expect hidden keyboard");
    player.stage().typeText("!");
    EXPECT_EQ(word, "OK!");
}

TEST_F(Launcher, DeactivationSavesOnEveryProcessor) {
    // The first background finds the play page, where `saveFun` counts nothing; the second finds a
    // game in play.
    play("open 1; background; foreground; new; background");
    EXPECT_EQ(memory.saves, 1);
    EXPECT_FALSE(player.device().keptAwake);
}

/// The launcher with the real games, whose records hold the score.
using LauncherHostingGames = PlayTest;

TEST_F(LauncherHostingGames, AdBreakScoresNothingUntilItsVideoHasClosed) {
    play("open 6; new; wait 480100");
    ASSERT_TRUE(player.sees("ins"));
    const Json atStart = save()["score"];
    play("wait 7000");
    ASSERT_FALSE(player.sees("ins"));
    ASSERT_TRUE(player.sees("ad_close"));
    EXPECT_EQ(save()["score"], atStart);
    play("tap ad_close; wait 10000");
    EXPECT_EQ(save()["score"], atStart.get<int>() + 70);
}

}  // namespace

namespace {

// The device may outlive the app that it runs: what it reports after the app has gone reaches nothing of it.
TEST(AppOnADevice, TakesItsListenersWithIt) {
    platform::headless::MemoryFiles files;
    platform::headless::HeadlessDevice device(files);
    device.architecture = "ARM";
    { const app::App app(bakedArt(), device.device(), app::games()); }
    // Cleared, so that a listener left behind would show by setting it again, or by a new debug
    // line.
    device.keptAwake = false;
    const std::size_t lines = device.debugLines.size();
    device.launched.emit();
    device.activated.emit();
    device.deactivated.emit();
    device.setOnline(false);
    EXPECT_EQ(device.debugLines.size(), lines);
    EXPECT_FALSE(device.keptAwake);
}

}  // namespace
