/*
 * Drives a Stage by hand with pointer, typing and erase calls and compares what the listeners
 * noted in the log, in order. The Routing tests settle which clip gets a press, release, hover,
 * click or character when clips overlap, vanish, lock or hold the focus. The Overlap test checks
 * the geometry beneath: covers, boxesOverlap and shapesOverlap. Both names are aliases of one
 * fixture, so they share its stage, log and helpers. A press lands where the pointer was last
 * moved, so each test moves or taps before it presses.
 */
#include "display/hit_test.h"
#include "tests/display/stage_test.h"

namespace {

using Routing = StageTest;
using Overlap = StageTest;

// The tap gives the clip's own listeners first and then the panel's. The second press starts on a
// and ends on b: the move notes "a out" and "b over", and the release makes no click, not even for
// the panel that holds both squares.
TEST_F(Routing, EventsBubbleAndAClickNeedsPressAndReleaseOnOneClip) {
    Clip& panel = show({.children = {square("a", {0, 0}, 50), square("b", {100, 0}, 50)}});
    panel.on(Event::Click, note("panel click"));
    panel["b"].on(Event::Over, note("b over"));
    panel["a"].on(Event::Out, note("a out"));
    panel["a"].arm(Event::Click, note("replaced"));
    // Arming the same event again replaces the earlier listener, so "replaced" is never heard. The
    // listener added under the key "other" stands beside it.
    panel["a"].arm(Event::Click, note("a click"));
    panel["a"].on(Event::Click, note("second listener"), "other");
    tap({10, 10});
    EXPECT_EQ(stage.pointer().cursor(), Cursor::Hand);
    stage.pressPointer();
    stage.movePointer({110, 10});
    stage.releasePointer();
    EXPECT_THAT(log, ElementsAre("a click", "second listener", "panel click", "a out", "b over"));
}

// A release alone keeps the hover, as for a mouse: the second click comes without a new "over".
// Only leavePointer, for a lifted finger, sends "out". A second leave has nothing to leave and is
// silent, and moving back to the same point then counts as a new arrival.
TEST_F(Routing, ALiftedFingerLeavesWhatItWasOverAndAMouseKeepsItsHover) {
    Clip& button = show(square("button", {0, 0}, 50));
    button.on(Event::Over, note("over"));
    button.on(Event::Out, note("out"));
    button.on(Event::Click, note("click"));
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("over", "click"));

    stage.pressPointer();
    stage.releasePointer();
    stage.leavePointer();
    EXPECT_THAT(log, ElementsAre("over", "click", "click", "out"));
    stage.leavePointer();
    stage.movePointer({10, 10});
    EXPECT_THAT(log, ElementsAre("over", "click", "click", "out", "over"));
}

// The press belongs to the overlay, so its release may not fall through to the button. Down, Up
// and Click are all noted, because a stray Up would be as wrong as a stray Click.
TEST_F(Routing, APressWhoseClipIsGoneBeforeTheReleaseGivesTheReleaseToNothingBeneath) {
    Clip& button = show(square("button", {0, 0}, 50));
    for (const Event event : {Event::Down, Event::Up, Event::Click}) button.on(event, note("button"));
    // An overlay that goes, by its own tap or by itself, while the finger is still down on it.
    for (const bool goesAtThePress : {true, false}) {
        Clip& overlay = show({.name = "overlay", .hitArea = kStageRect, .solid = true});
        overlay.on(Event::Down, [&] {
            if (goesAtThePress) overlay.remove();
        });
        stage.movePointer({10, 10});
        stage.pressPointer();
        // The second case: the overlay outlives the press and goes while the finger is still down.
        if (!goesAtThePress) overlay.remove();
        pass(10ms);
        stage.releasePointer();
        EXPECT_THAT(log, testing::IsEmpty()) << goesAtThePress;
    }
    // The next touch is the button's own.
    tap({10, 10});
    // One entry each for Down, Up and Click.
    EXPECT_THAT(log, ElementsAre("button", "button", "button"));
}

TEST_F(Routing, ATouchJustAfterACoverCameOrWentByItselfGoesToNothing) {
    Clip& button = show(square("button", {0, 0}, 50));
    for (const Event event : {Event::Down, Event::Click}) button.on(event, note("button"));
    stage.movePointer({10, 10});
    // By itself, as a timer closes an ad: the press and its release go to nothing until the time is up.
    stage.pointer().coverChanged();
    // One millisecond short of the settling time a tap is still swallowed, and at exactly
    // kCoverSettleTime it counts.
    pass(kCoverSettleTime - 1ms);
    tap({10, 10});
    EXPECT_THAT(log, testing::IsEmpty());
    pass(1ms);
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("button", "button"));

    // By the player's own tap, as a close button does: the next tap counts at once.
    Clip& close = show(square("close", {100, 0}, 50));
    // The cover changes inside a click here, so no waiting time starts: the tap on the button
    // follows with no time passed between them.
    close.on(Event::Click, [&] { stage.pointer().coverChanged(); });
    tap({110, 10});
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("button", "button", "button", "button"));
}

// The "x" fills a, whose Change listener moves the focus, so "é" must go to b. That works only if
// the text is delivered character by character, with "é" counted as one character and not as its
// bytes. The first erase empties b, the second finds it empty and sends the focus back to a, and
// after typing "y" it is the only text left.
TEST_F(Routing, TypingGoesInACharacterAtATimeAndEraseInAnEmptyFieldIsTold) {
    Clip& panel =
        show({.children = {
                  {.name = "a", .hitArea = Rect{0, 0, 50, 50}, .text = TextStyle{.editableLength = 1}},
                  {.name = "b", .hitArea = Rect{100, 0, 50, 50}, .text = TextStyle{.editableLength = 1}}}});
    panel["a"].on(Event::Change, [&] { stage.pointer().focusOn(panel["b"]); });
    panel["b"].on(Event::EraseEmpty, [&] { stage.pointer().focusOn(panel["a"]); });
    tap({10, 10});
    stage.typeText("xé");
    EXPECT_EQ(panel["a"].text + panel["b"].text, "xé");
    stage.eraseCharacter();
    stage.eraseCharacter();
    stage.typeText("y");
    EXPECT_EQ(panel["a"].text + panel["b"].text, "y");
}

TEST_F(Routing, OnlyWhatListensOrIsSolidStandsInTheWay) {
    Clip& button = show(square("button", {0, 0}, 50));
    // Puts a cover over the button, asks who would take a tap at (10, 10), and removes the cover
    // so that the next case starts from the button alone.
    const auto takerUnder = [&](Symbol cover) {
        Clip& shown = show(std::move(cover));
        const Clip* taker = tapTarget(stage.root(), {10, 10});
        shown.remove();
        return taker->name();
    };
    // Without a listener the button would not take taps either. What it notes does not matter
    // here.
    button.on(Event::Click, note(""));
    EXPECT_EQ(takerUnder(square("picture", {0, 0}, 50)), "button");
    EXPECT_EQ(takerUnder({.name = "dialog", .hitArea = kStageRect, .solid = true}), "dialog");
    EXPECT_EQ(takerUnder({.hidden = true, .hitArea = kStageRect, .solid = true}), "button");
    EXPECT_EQ(takerUnder({.hitArea = kStageRect, .solid = true, .inert = true}), "button");
    // The window spans x from 20 to 29, so it cuts the solid child off at x = 10 and the tap
    // reaches the button.
    EXPECT_EQ(takerUnder({.window = Rect{20, 0, 9, 9}, .children = {{.hitArea = kStageRect, .solid = true}}}),
              "button");
}

// With the children switched off, the parent takes a tap on the child's area itself. Only with
// both switches off is there no taker, and tapTarget returns null.
TEST_F(Routing, OwnAndChildrensInputAreSeparateSwitches) {
    Clip& parent = show({.name = "parent", .children = {square("child", {0, 0}, 50)}});
    parent.on(Event::Down, note(""));
    parent["child"].on(Event::Down, note(""));
    const auto taker = [&](bool own, bool children) {
        parent.mouseEnabled = own;
        parent.mouseChildren = children;
        const Clip* clip = tapTarget(stage.root(), {10, 10});
        return clip ? clip->name() : "nobody";
    };
    EXPECT_EQ(taker(false, true), "child");
    EXPECT_EQ(taker(true, false), "parent");
    EXPECT_EQ(taker(false, false), "nobody");
}

// The Down listener starts the drag and takes hold of the pointer, so the release goes to the held
// callback and no click follows. Switching off mouseChildren in mid-drag changes neither: the copy
// still follows to the pointer's own position, and the release still arrives.
TEST_F(Routing, DragGetsItsReleaseDespiteALockAndMakesNoClick) {
    Clip& game = show({.children = {square("icon", {0, 0}, 50), {.name = "copy"}}});
    game["icon"].on(Event::Click, note("click"));
    game["icon"].on(Event::Down, [&] {
        stage.pointer().drag(game["copy"]);
        stage.pointer().hide(game);
        stage.pointer().hold(game, [&] {
            log.emplace_back("released");
            stage.pointer().letGo();
        });
    });
    tap({10, 10});
    stage.pressPointer();
    game.mouseChildren = false;
    stage.movePointer({900, 20});
    EXPECT_EQ(game["copy"].position, (Point{900, 20}));
    EXPECT_EQ(stage.pointer().cursor(), Cursor::Hidden);
    stage.releasePointer();
    EXPECT_THAT(log, ElementsAre("released", "released"));

    // The hidden cursor belongs to the clip that asked for it, and comes back when that clip is
    // removed.
    stage.pointer().hide(game);
    game.remove();
    EXPECT_EQ(stage.pointer().cursor(), Cursor::Arrow);
}

// The first "x" has no field to go to, and neither has "y" after the tap beside the field. The
// field takes one character, so "é" replaces "a" instead of being refused.
TEST_F(Routing, TypingGoesToTheTappedFieldAndOverwritesAFullOne) {
    Clip& field = show({.hitArea = Rect{0, 0, 50, 50}, .text = TextStyle{.editableLength = 1}});
    field.on(Event::Change, [&] { log.push_back(field.text); });
    stage.typeText("x");
    tap({10, 10});
    stage.typeText("a");
    stage.typeText("é");
    stage.eraseCharacter();
    tap({300, 300});
    stage.typeText("y");
    EXPECT_THAT(log, ElementsAre("a", "é", ""));
}

TEST_F(Routing, KeysOnStageKeepTheFocusAndTheStageSaysWhenItChanges) {
    Clip& panel =
        show({.children = {
                  {.name = "field", .hitArea = Rect{0, 0, 50, 50}, .text = TextStyle{.editableLength = 2}},
                  square("key", {100, 0}, 50),
                  square("done", {200, 0}, 50),
                  square("other", {300, 0}, 50)}});
    Clip& field = panel["field"];
    // Without this, a tap on the key would take the focus from the field, as the tap on "other"
    // does, and its "k" would have nowhere to go.
    for (const char* name : {"key", "done"}) panel[name].keepsFocus = true;
    panel["key"].on(Event::Click, [&] { stage.pointer().type("k"); });
    panel["done"].on(Event::Click, [&] { stage.pointer().leaveField(); });
    panel["other"].on(Event::Click, note("other"));
    // The connection has to be kept in a variable, because the listening ends when it is
    // destroyed.
    const display::Connection noted =
        stage.focusChanged.listen([&] { log.emplace_back(stage.pointer().focus() ? "focus" : "none"); });

    tap({10, 10});
    tap({110, 10});
    tap({110, 10});
    tap({10, 10});  // The same field again is no change.
    // The focus goes before the click is delivered, hence "none" ahead of "other" in the log.
    tap({310, 10});
    tap({10, 10});
    tap({210, 10});
    tap({10, 10});
    EXPECT_EQ(field.text, "kk");
    // Removing the focused field also counts as a change, and gives the last "none".
    panel.after(1s, [&] { field.remove(); });
    pass(1s);
    EXPECT_THAT(log, ElementsAre("focus", "none", "other", "focus", "none", "focus", "none"));
}

TEST_F(Overlap, ShapesAreFinerThanBoxesAlsoWhenTurned) {
    // A frame of 3 x 3 cells around a hole, enlarged to 90 x 90.
    Clip& ring = show({.picture = Picture{"", {0, 0, 3, 3}, {3, {0, 4, 5}}}});
    ring.scale = 30;
    // The hole spans 30 to 60 both ways and the bar 31 to 59, so the bar fits inside it without
    // touching: the boxes overlap, the shapes do not.
    Clip& bar = show({.position = {45, 45}, .hitArea = Rect{-14, -14, 28, 28}});
    EXPECT_TRUE(covers(ring, {10, 45}));
    EXPECT_FALSE(covers(ring, {45, 45}));
    EXPECT_TRUE(boxesOverlap(ring, bar));
    EXPECT_FALSE(shapesOverlap(ring, bar));

    // Turned by 45 degrees, the bar's corners reach 14 x 1.414 = 19.8 from its centre, past the 15
    // to the edge of the hole. Hiding it shows that overlap does not depend on visibility.
    bar.rotation = 45;
    bar.visible = false;
    EXPECT_TRUE(shapesOverlap(ring, bar));
    // The turned bar's box starts at 86.2 and overlaps the ring's corner at 90, but only with the
    // empty corner of its diamond.
    bar.position = {106, 106};
    EXPECT_TRUE(boxesOverlap(ring, bar));
    EXPECT_FALSE(shapesOverlap(ring, bar));
    // The leftmost point is now 100.2, beyond the ring's edge at 90.
    bar.position = {120, 45};
    EXPECT_FALSE(boxesOverlap(ring, bar));
}

}  // namespace
