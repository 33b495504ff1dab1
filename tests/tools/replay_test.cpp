/*
 * Checks that replayed steps fail with a message saying where and why, and that the audits of a
 * stage catch badly placed tap areas. Tests drive a player with play(), whose steps are parted by
 * semicolons, and some then move or disable clips by hand to provoke a failure. The player keeps
 * its state between calls, so the order of steps within a test matters. The last test instead runs
 * checkInterruptions on a list of games in which one has been altered to lose an item.
 */
#include "display/hit_test.h"
#include "tests/support/play_test.h"
#include "tools/replay/checks.h"

namespace {

using Replay = PlayTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Replay, FaultyLinesAndStepsThatDoNotHoldSayWhereAndWhy) {
    play("open 1; new; background; foreground");
    for (const auto& [step, reason] :
         std::vector<std::pair<std::string, std::string>>{{"jump", "there is no step 'jump'"},
                                                          {"drag brush box1", "expected drag ID NAME"},
                                                          {"tap nothing", "found none"},
                                                          {"tap Left_btn", "found it hidden"},
                                                          {"item 4", "to be held"},
                                                          {"expect label f1", "expected f1, found main"},
                                                          {"expect held 4", "expected [4], found []"},
                                                          {"expect frame pause_btn 2", "expected 2, found 1"},
                                                          {"expect hidden mv1", "found shown"},
                                                          {"expect saved lastFrame 5", "expected 5, found 4"},
                                                          {"expect opened .html", "found none"},
                                                          {"until mv1 overlaps hint", "after 60 s"}}) {
        // The semicolon ends the comment, so the step under test is the second one and its error
        // must name step:2. One player serves the whole loop.
        const auto playIt = [&, &line = step] { play("# a comment;" + line); };
        EXPECT_THAT(playIt,
                    ThrowsMessage<replay::Failure>(testing::AllOf(HasSubstr("step:2: "), HasSubstr(reason))));
    }
}

TEST_F(Replay, TapAreasMustFitAFingerAndNotOverlap) {
    play("open 1; new");
    replay::Clip& hotspot = player.clip("mv1");
    hotspot.scale = 0.2;
    hotspot.position = {400, 100};
    EXPECT_THAT([&] { play("tap mv1"); }, ThrowsMessage<replay::Failure>(HasSubstr("to fit a finger")));
    hotspot.scale = 1;
    // Adding the distance between the two centres to the position lays mv1's tap area on the
    // middle of mv2's, wherever the bounds lie relative to the clip's own origin.
    hotspot.position = hotspot.position + display::tapBounds(player.clip("mv2")).centre() -
                       display::tapBounds(hotspot).centre();
    EXPECT_THAT([&] { replay::auditTapAreas(player.stage().root()); },
                ThrowsMessage<replay::Failure>(HasSubstr("overlap")));
}

TEST_F(Replay, NothingThatTakesTapsMayLieWhereAFullScreenAdsCloseButtonWouldBe) {
    play("open 1; new");
    EXPECT_NO_THROW(replay::auditAdCloseAreas(player.stage().root()));
    replay::Clip& hotspot = player.clip("mv1");
    hotspot.position = hotspot.position + display::Point{196, 28} - display::tapBounds(hotspot).centre();
    EXPECT_THAT([&] { replay::auditAdCloseAreas(player.stage().root()); },
                ThrowsMessage<replay::Failure>(HasSubstr("close button of platform/interstitial lies over")));
    // While an ad is up, it takes every tap itself.
    play("wait 486000");
    ASSERT_TRUE(player.sees("ad_close"));
    // The hotspot still lies where it failed above; what differs is that the ad is now showing.
    EXPECT_NO_THROW(replay::auditAdCloseAreas(player.stage().root()));
}

class ReplayOnBrastovine : public GameTest {
protected:
    ReplayOnBrastovine() : GameTest("brastovine") {}
};

TEST_F(ReplayOnBrastovine, APressThatTheClipWouldNotReceiveFailsAndSaysWhy) {
    playUpTo("The gate's key");
    play("tap Left_btn 2; tap mv13; press item 3; move mchit4; release; wait 30");
    // Here the press is stopped by something that takes no taps for its children; further down,
    // key.mouseEnabled = false gives the other reason, a clip that takes none of its own.
    EXPECT_THAT([&] { play("tap hm_btn"); },
                ThrowsMessage<replay::Failure>(testing::AllOf(HasSubstr("beneath it taking the press"),
                                                              HasSubstr("takes no taps for its children"))));
    player.settle();
    replay::Clip& key = player.clip("object9");
    key.mouseEnabled = false;
    EXPECT_THAT([&] { play("press object9"); },
                ThrowsMessage<replay::Failure>(testing::AllOf(HasSubstr("beneath it taking the press"),
                                                              HasSubstr("takes no taps of its own"))));
    key.mouseEnabled = true;
    // The tap that was refused before player.settle() goes through here, and after it HomeMc is
    // what stops a press on the key.
    play("tap hm_btn");
    EXPECT_THAT([&] { play("press object9"); },
                ThrowsMessage<replay::Failure>(HasSubstr("HomeMc in the way")));
}

TEST(Interrupt, FindsASaveThatLosesAnItem) {
    // Kelvorn made to drop, on every continue, the magnet that the grating's round brings back.
    const auto losingTheMagnet = [] {
        launcher::GameList games = app::games();
        // The init-capture copies the old create before the assignment replaces it; calling
        // games[1].create from inside the new one would recurse without end.
        games[1].create = [create = games[1].create](const launcher::Host& host) {
            auto game = create(host);
            auto& kelvorn = dynamic_cast<engine::Game&>(*game);
            // The hook lives in the game it refers to, and returning the pointer leaves that
            // object in place. The old settle runs first, so the item is taken out of whatever it
            // has set up.
            kelvorn.description.hooks.settle = [&kelvorn, settle = kelvorn.description.hooks.settle] {
                settle();
                kelvorn.inventory.useUp(9);
            };
            return game;
        };
        return games;
    };
    const replay::Route route =
        replay::parseRoute(replay::readFile(PROJECT_SOURCE_DIR "/games/kelvorn/walkthrough.play"), "");
    EXPECT_THAT([&] { replay::checkInterruptions(bakedArt(), route, losingTheMagnet); },
                ThrowsMessage<replay::Failure>(
                    HasSubstr("tap round1: after a save during this step, the game cannot be finished")));
}

}  // namespace
