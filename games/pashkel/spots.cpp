/*
 * Puts together the contents of locks and framed spots. A spot lock is operated in its close-up;
 * solving it plays the opening animation, which starts the shutter on its way and ends on "a4",
 * where the zoom is released. A lock already solved skips straight to "a4".
 */
#include "games/pashkel/spots.h"

#include "engine/game.h"

namespace pashkel {
namespace {

constexpr const char* kShutter = "shutter";
constexpr const char* kShutterOpen = "open";

void arm(Content& content, const DialLock& lock) { content.dials(lock); }
void arm(Content& content, const OrderLock& lock) { content.order(lock); }

template <class Lock>
Content spotLockAround(Flag& solved, const Lock& lock) {
    // The shutter's start and the animation both hang on this frame, so they follow whatever the
    // lock plays, such as "a2" for an order lock.
    const Frame& opensFrom = lock.opening.plays;
    Content content;
    content.at(InRoom).show(shutterOpenIf(solved)).looksUp(shutter()).skipIf(solved, "a4");
    arm(content.at(Raised).skipIf(solved, "a4"), lock);
    content.passing(opensFrom).run(startShutter).looksUp(shutter());
    return content.animation(opensFrom, "a4").run(releaseZoom);
}

}  // namespace

void releaseZoom(Game& game, Clip& spot) {
    // Nothing happens if another spot, or none, is zoomed by the time the animation ends.
    if (game.zoom.MClip() != &spot) return;
    game.zoom.release();
    game.EnabledFunc(spot);
}

OrderLock orderLock(int buttons, std::vector<int> sequence, Opening opening) {
    opening.plays = "a2";
    return {.buttons = numbered("num", buttons),
            .sequence = std::move(sequence),
            .opening = std::move(opening),
            .heldDown = true};
}

Content spotLock(Flag& solved, const DialLock& lock) { return spotLockAround(solved, lock); }

Content spotLock(Flag& solved, const OrderLock& lock) { return spotLockAround(solved, lock); }

const std::vector<LookedUp>& shutter() {
    static const std::vector<LookedUp> parts{{.path = kShutter, .frames = {kShutterOpen}}};
    return parts;
}

Content::Step shutterOpenIf(const Flag& solved) {
    // The flag is held by reference and read whenever the step runs, so it must outlive the
    // content.
    return [&solved](Game&, Clip& lock) {
        if (solved) lock[kShutter].gotoAndStop(kShutterOpen);
    };
}

void startShutter(Game& /*game*/, Clip& lock) { lock[kShutter].play(); }

Content innerLock(Flag& solved, const DialLock& lock) { return Content().dialLock(solved, lock, "a4"); }

Content framing(const Content& content, const Frame& closeUp) {
    // The same content serves twice, so the room's picture and the close-up cannot differ in their
    // steps.
    return Content().at(closeUp).child("dd", content).at(InRoom).mirror("mirror", content);
}

}  // namespace pashkel
