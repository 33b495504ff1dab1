/*
 * Drives the app through a replay player, with route steps given as text or taken from a game's
 * walkthrough. The resume helpers build on saveAndResume, and the expect helpers combine these
 * with direct presses and frame steps where timing matters.
 */
#include "tests/support/play_test.h"

#include "tools/replay/finder.h"
#include "tools/replay/steps.h"

platform::ArtFolder& bakedArt() {
    // Built on the first call and then shared by every test in the process.
    static platform::ArtFolder art(platform::ArtFolder::Keep::Always);
    return art;
}

void PlayTest::play(std::string steps) {
    std::ranges::replace(steps, ';', '\n');
    replay::play(player, replay::parseRoute(steps, "step"));
}

void GameTest::playUpTo(const std::string& heading) {
    const std::string file = PROJECT_SOURCE_DIR "/games/" + game_ + "/walkthrough.play";
    const std::string route = replay::readFile(file);
    // The newlines on both sides make the match a whole line, so "Attic" does not stop at "# Attic
    // door". The route played ends just before the heading.
    const std::size_t end = route.find("\n# " + heading + "\n");
    if (end == std::string::npos) throw std::logic_error(file + " has no heading " + heading);
    replay::play(player, replay::parseRoute(route.substr(0, end), file));
}

Json PlayTest::save() {
    player.background();
    player.foreground();
    return Json::parse(player.storedRecord());
}

void PlayTest::saveAndResume() {
    // Read before the restart, while the game is still hosted, to know which slot to open again.
    const int slot = player.hostedSlot();
    player.background();
    player.restart();
    player.open(slot);
    player.resume();
}

int PlayTest::resumeShowing(const std::string& clip) {
    std::optional<int> first;
    // Runs during the resume and keeps only the first hit; later moments would show frames after
    // the game has moved on. It refers to the local `first`, so it is removed before returning.
    player.onMoment = [&] {
        const launcher::HostedGame* game = player.hostedGame();
        if (!first && game && game->currentFrame() >= launcher::kFirstSceneFrame)
            first = player.clip(clip).currentFrame();
    };
    saveAndResume();
    player.onMoment = {};
    if (!first) throw std::logic_error("the continued game showed no scene");
    return *first;
}

void GameTest::expectLooksComeBack(const std::vector<Look>& looks) {
    for (const Look& look : looks) {
        play("restart");
        playUpTo(look.heading);
        play(look.steps);
        // Confirms that the steps produced the look at all, as the checks after resuming would
        // mean nothing otherwise.
        ASSERT_EQ(player.clip(look.icon).currentFrame(), look.frame) << look.icon << " in play";
        EXPECT_EQ(resumeShowing(look.icon), look.frame) << look.icon << " as the first frame is drawn";
        EXPECT_EQ(player.clip(look.icon).currentFrame(), look.frame) << look.icon << " once the game is idle";
    }
}

void GameTest::expectQuickTapsCount(const std::string& button, const std::string& dial, int taps, int step) {
    const display::Clip& turned = player.clip(dial);
    const std::optional<display::Point> at =
        replay::reachablePoint(player.stage().root(), player.shownClip(button));
    ASSERT_TRUE(at) << button << " cannot be reached";
    player.moveTo(*at);
    for (int tap = 1; tap <= taps; ++tap) {
        // Read anew for each tap, so from frame 4 three taps must give 5, 6 and 7. A dial that
        // wraps round within the taps would not fit this sum.
        const int from = turned.currentFrame();
        player.press();
        player.nextFrame();
        player.release();
        player.nextFrame();
        ASSERT_EQ(turned.currentFrame(), from + step) << "tap " << tap << " on " << button << " was dropped";
    }
}

// The mark must still show after a wait of 1500 and be gone by 2100 in total.
void GameTest::expectPickAndRefusalShown(const std::string& pick, const std::string& picked,
                                         const std::string& refused) {
    play("expect hidden chosen; tap " + pick + "; expect shown chosen");
    EXPECT_EQ(player.clip("chosen").position, player.clip(picked).position);
    player.press(player.shownClip(refused));
    player.release();
    EXPECT_TRUE(player.sees("refused"));
    EXPECT_EQ(player.clip("refused").position, player.clip(refused).position);
    // It stays long enough to be seen after the tap, and then goes.
    play("wait 1500; expect shown refused; wait 600; expect hidden refused");
}
