#include <set>

#include "display/hit_test.h"
#include "tests/support/play_test.h"

namespace {

using LocalServices = PlayTest;

TEST_F(LocalServices, RatingPromptComesOnEveryThirdLaunchUntilItIsAnswered) {
    const std::string threeLaunches =
        "restart; expect hidden rate_now; restart; expect hidden rate_now; restart;";
    play(threeLaunches);
    EXPECT_EQ(player.clip("title").text, "Rate This App");
    EXPECT_EQ(player.clip("rate_never.caption").text, "Don't ask again");
    play("tap rate_later;" + threeLaunches + "tap rate_now; expect opened /store/apps/details?id=123456");
    play(threeLaunches + "expect hidden rate_now");
}

TEST_F(LocalServices, RetriesWithoutANetworkAreSlowAndSucceedOnceItIsBack) {
    play("open 1; new; tap hint; press vid_Btn; release; offline; tap ad_close");
    player.device().debugLines.clear();
    play("wait 60000");
    EXPECT_THAT(player.device().debugLines.size(), testing::AllOf(testing::Gt(0U), testing::Lt(30U)));
    play("online; wait 6000; tap hm_btn; tap hmeYesBtn; open 1; continue; tap hint; press vid_Btn; release");
    EXPECT_TRUE(player.sees("ad_close"));
}

TEST_F(LocalServices, BannerKeepsBelowThePlayAndTheFullScreenAdCanBeClosed) {
    play("wait 3000; tap play_btn; tap next_btns");
    EXPECT_GE(display::bounds(player.clip("advert")).y, 438);
    // The ad comes up by itself as the game loads, and takes taps half a second later.
    play("press m1; release; wait 3800");
    ASSERT_TRUE(player.sees("ad_close"));
    play("press ad_close; release");
    EXPECT_FALSE(player.sees("ad_close"));
}

TEST_F(LocalServices, FullScreenAdThatClosesItselfLetsNoTouchThrough) {
    play("wait 3000; tap play_btn; tap next_btns; press m1; release");
    while (!player.sees("ad_close")) player.nextFrame();
    while (player.sees("ad_close")) player.nextFrame();
    // Aimed at the ad, over the game's play button, which then takes taps again as soon as all is still.
    play("move play_btn; press; release; expect hidden next_btns; tap play_btn; expect shown next_btns");
}

// The banner, the full-screen ad and the video each show the six games in turn, but never the one being
// played; the topmost `advert` is the ad just shown.
TEST_F(LocalServices, AdsShowTheOtherGamesInTurn) {
    play("wait 3000; tap play_btn; tap next_btns");
    std::vector<int> shown;
    for (int slot = 1; slot <= 6; ++slot) {
        const std::string tile = "lmc.m" + std::to_string(slot);
        if (!player.sees(tile)) play("tap lmc.n2");
        play("press " + tile + "; release; wait 3800");
        ASSERT_TRUE(player.sees("ad_close"));
        shown.push_back(player.clip("advert").currentFrame());
        EXPECT_NE(shown.back(), slot) << "the full-screen ad while slot " << slot << " loads";
        play("tap ad_close; new; wait 1000");
        EXPECT_NE(player.clip("advert").currentFrame(), slot) << "the banner under slot " << slot;
        play("tap hint; press vid_Btn; release");
        EXPECT_NE(player.clip("advert").currentFrame(), slot) << "the video in slot " << slot;
        play("tap ad_close; tap hm_btn; tap hmeYesBtn");
    }
    EXPECT_THAT(std::set(shown.begin(), shown.end()).size(), testing::Gt(3U));
}

}  // namespace
