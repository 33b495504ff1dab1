#include "games/pashkel/spots.h"

#include "engine/game.h"

namespace pashkel {
namespace {

Content spotLockAround(Flag& solved, const Content::Step& arm, const Frame& opensFrom) {
    Content lock;
    lock.at(InRoom).show(shutterOpenIf(solved)).skipIf(solved, "a4");
    lock.at(Raised).skipIf(solved, "a4").run(arm);
    lock.passing(opensFrom).run(startShutter);
    return lock.animation(opensFrom, "a4").run(releaseZoom);
}

}  // namespace

void releaseZoom(Game& game, Clip& spot) {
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

Content spotLock(Flag& solved, const DialLock& lock) {
    return spotLockAround(solved, std::bind_front(&DialLock::arm, lock), lock.opening.plays);
}

Content spotLock(Flag& solved, const OrderLock& lock) {
    return spotLockAround(solved, std::bind_front(&OrderLock::arm, lock), lock.opening.plays);
}

Content::Step shutterOpenIf(const Flag& solved) {
    return [&solved](Game&, Clip& lock) {
        if (solved) lock["shutter"].gotoAndStop("open");
    };
}

void startShutter(Game& /*game*/, Clip& lock) { lock["shutter"].play(); }

Content innerLock(Flag& solved, const DialLock& lock) { return Content().dialLock(solved, lock, "a4"); }

Content framing(const Content& content, const Frame& closeUp) {
    return Content().at(closeUp).child("dd", content).at(InRoom).mirror("mirror", content);
}

}  // namespace pashkel
