/*
 * Checks how clips move through frames, run their scripts, place children, and end timers and
 * tweens, and what drawList makes of the result. Each test builds a symbol, lets a chosen time
 * pass and compares the log or the clip's state. No real time is involved, so positions in the
 * middle of a motion can be compared exactly.
 */
#include "display/draw_list.h"
#include "tests/display/stage_test.h"

namespace {

using Timeline = StageTest;

// Stepping back on frame 1 does nothing. The six labels belong to frames 1, 2, 3, 4, 5 and again
// 5, as the step beyond the end stays there.
TEST_F(Timeline, LabelIsTheNearestBeforeAndSteppingStopsAtTheEnds) {
    Clip& clip = show({.frames = 5, .labels = {{"a1", 2}, {"a2", 4}}});
    clip.prevFrame();
    for (const char* label : {"", "a1", "a1", "a2", "a2", "a2"}) {
        EXPECT_EQ(clip.currentLabel(), label);
        clip.nextFrame();
    }
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_THROW(clip.gotoAndStop("a3"), ArtError);
    EXPECT_THROW(clip.gotoAndStop(6), ArtError);
}

// The script of frame 2 jumps on, and frame 3's script runs within the same call with its child
// already in place. Its stop outlasts the outer gotoAndPlay, and the second jump to 3 runs
// nothing.
TEST_F(Timeline, JumpsChainWithinTheCallAndTheCurrentFrameIsNotEnteredAgain) {
    Clip& clip = show({.frames = 4, .children = {{.name = "late", .presence = {{3, 3}}}}});
    clip.setScript(1, note("1"));
    clip.setScript(2, [&] { clip.gotoAndStop(3); });
    clip.setScript(3, [&] { log.emplace_back(clip.find("late") ? "3 with its child" : "3 alone"); });
    clip.gotoAndPlay(2);
    clip.gotoAndStop(3);
    pass(1s);
    EXPECT_THAT(log, ElementsAre("3 with its child"));
}

TEST_F(Timeline, PlaysEveryScriptAtItsOwnRateAndOnlyALoopWraps) {
    Clip& fast = show({.frames = 10, .frameRate = 96});
    Clip& loop = show({.frames = 3, .playback = Playback::Loop});
    for (int frame = 2; frame <= 10; ++frame) fast.setScript(frame, note(std::to_string(frame)));
    fast.play();
    // At 96 frames a second one kFrameTime covers four frames, and none of their scripts may be
    // skipped.
    pass(kFrameTime);
    EXPECT_THAT(log, ElementsAre("2", "3", "4", "5"));
    EXPECT_TRUE(stage.scheduler().busy());
    pass(2 * kFrameTime);
    // Twelve steps would lead to frame 13, but the clip stops at 10. The loop has made three
    // steps, 1 to 2 to 3 to 1, and keeps the scheduler moving though no longer busy.
    EXPECT_EQ(fast.currentFrame(), 10);
    EXPECT_EQ(loop.currentFrame(), 1);
    EXPECT_FALSE(stage.scheduler().busy());
    EXPECT_TRUE(stage.scheduler().moving());
}

TEST_F(Timeline, ChildLastsAsLongAsItsFramesAndKeepsItsPlaceInTheStack) {
    const Symbol wrapped{
        .children = {{.name = "box", .presence = {{1, 2}}}, {.name = "box", .presence = {{3, 3}}}}};
    Clip& clip = show({.frames = 3, .children = {{.name = "back", .presence = {{2, 3}}}, wrapped}});
    // The box sits in an unnamed child, and the lookup goes through that. On frame 3 another clip
    // of the same name takes over, so the reference to the first becomes null.
    const ClipRef first = &clip["box"];
    clip.gotoAndStop(2);
    EXPECT_EQ(&clip["box"], first.get());
    EXPECT_EQ(clip["back"].depth(), 0);
    // The raise must survive the frame change that follows, which places children again.
    clip["back"].raise();
    clip.gotoAndStop(3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(clip.find("box"));
    EXPECT_EQ(clip["back"].depth(), 1);
}

// Frame 3 comes after two frame times, about 83 ms, so the interval has fired once, at 60 ms. The
// removal then ends the child's timer and tween too, and whatever the script asks of the removed
// clip afterwards is ignored.
TEST_F(Timeline, CallbacksEndWithTheirClipEvenIfItRemovesItself) {
    Clip& clip = show({.frames = 9, .children = {{.name = "child"}}});
    clip["child"].after(200ms, note("timeout"));
    clip["child"].tween({.duration = 200ms, .alpha = 0, .then = note("tween")});
    clip.every(60ms, note("interval"));
    clip.setScript(3, [&] {
        clip.remove();
        clip.after(1ms, note("too late"));
        clip.gotoAndStop(4);
    });
    clip.setScript(4, note("4"));
    clip.play();
    pass(1s);
    EXPECT_THAT(log, ElementsAre("interval"));
    EXPECT_EQ(stage.scheduler().nextDue(), std::nullopt);
}

TEST_F(Timeline, KeysMoveBetweenFramesAlongTheirOwnAxes) {
    Symbol lid = square("lid", {100, 100}, 10);
    lid.motion = {{{.frame = 2}, {.frame = 4, .pose = {.x = 40}, .ease = Ease::Linear}},
                  Matrix::scaling(-0.5, 0.5)};
    Clip& clip = show({.frames = 5, .children = {lid}});
    clip.gotoAndPlay(2);
    pass(kFrameTime / 2);
    // Half a frame into a motion of two frames is a quarter of 40, that is 10. The axes scale x by
    // -0.5, so the lid goes from 100 to 95, and in the end to 80.
    EXPECT_DOUBLE_EQ(clip["lid"].toStage().tx, 95);
    pass(1s);
    EXPECT_DOUBLE_EQ(clip["lid"].toStage().tx, 80);
}

TEST_F(Timeline, TweenEasesAlongItsCurveAndIsReplacedWithoutCompleting) {
    Clip& clip = show({});
    clip.tween({.duration = 1s,
                .to = Point{100, 0},
                .through = Point{50, 30},
                .ease = Ease::Linear,
                .then = note("first")});
    pass(500ms);
    EXPECT_EQ(clip.position, (Point{50, 30}));
    clip.tween({.duration = 1s, .scale = 3, .ease = Ease::SineIn, .then = note("second")});
    pass(500ms);
    // Halfway through SineIn: 1 + 2 x (1 - cos 45°) = 1.586. The position stays where the replaced
    // tween left it, and "first" is never noted.
    EXPECT_NEAR(clip.scale, 1.586, 0.001);
    pass(5s);
    EXPECT_EQ(clip.scale, 3);
    EXPECT_EQ(clip.position, (Point{50, 30}));
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Timeline, DrawListLeavesOutWhatCannotBeSeenAndIsEqualWhileStill) {
    show(square("buried", {0, 0}, 10));
    Clip& cover = show(square("cover", {0, 0}, 800));
    show(square("parked", {1500, 0}, 10));
    const DrawList list = drawList(stage);
    // Only the cover is drawn: it hides one square entirely, and the other lies off the stage.
    // Once half transparent, it lets the buried square show, which makes two.
    EXPECT_EQ(list.size(), 1U);
    pass(1s);
    EXPECT_EQ(drawList(stage), list);
    cover.alpha = 0.5;
    EXPECT_EQ(drawList(stage).size(), 2U);
}

}  // namespace
