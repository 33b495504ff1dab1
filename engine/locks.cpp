/*
 * Turns a lock's rules into a working puzzle on its clip. Arming attaches either a set of dials or
 * a row of buttons, which keeps its own copy of the rules. Turns and presses update what the
 * player has entered, and that is compared with the rules. A match that the clue allows disarms
 * the named clips and starts the opening, which locks input, sets the flags, runs the extra action
 * and then plays the clip, at once or after a delay.
 */
#include "engine/locks.h"

#include "display/stage.h"
#include "engine/game.h"

namespace engine {
namespace {

/// A held-down button stays down at least this long, so that a quick tap is seen.
constexpr Time kLeastTimeDown = 250ms;

void disarm(const Clip& lock, const std::vector<std::string>& names) {
    for (const std::string& name : names) lock[name].disarm();
}

class Dials {
public:
    Dials(Game& game, Clip& lock, DialLock rules) : game_(game), lock_(lock), rules_(std::move(rules)) {
        armEach(rules_.forward.empty() ? rules_.dials : rules_.forward, +1);
        armEach(rules_.back, -1);
    }

private:
    // Button i steps dial i, so neither button list may be longer than `dials`.
    void armEach(const std::vector<std::string>& buttons, int step) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            lock_[buttons[i]].arm(rules_.event, [this, i, step] { turn(lock_[rules_.dials[i]], step); });
        }
    }

    void turn(Clip& dial, int step) {
        const int faces = dial.totalFrames();
        const int from = dial.currentFrame();
        // A face listed in `backFrom` replaces the plain step: with 1 mapped to 4, a step back
        // from 1 shows 4. Unlisted, it would give 0, which is clamped to 1.
        const int face = step < 0 && rules_.backFrom.contains(from) ? rules_.backFrom.at(from) : from + step;
        dial.gotoAndStop(std::clamp(face, 1, faces));  // A dial stays on its last face.

        std::vector<int> shown;
        for (const std::string& name : rules_.dials) shown.push_back(lock_[name].currentFrame());
        if (std::ranges::count(rules_.answers, shown) == 0 || !rules_.opening.clue.allows()) return;
        for (const auto* names : {&rules_.dials, &rules_.forward, &rules_.back}) disarm(lock_, *names);
        rules_.opening.start(game_, lock_);
    }

    Game& game_;
    Clip& lock_;
    DialLock rules_;
};

class Presses {
public:
    Presses(Game& game, Clip& lock, OrderLock rules) : game_(game), lock_(lock), rules_(std::move(rules)) {
        int number = 0;
        for (const std::string& name : rules_.buttons) {
            Clip& button = lock_[name];
            button.arm(rules_.event, [this, &button, number = ++number] { press(button, number); });
        }
    }

private:
    void press(Clip& button, int number) {
        if (rules_.latches) return latch(button, number);
        pressed_.push_back(number);
        if (rules_.heldDown) {
            // A rise still pending from an earlier tap would lift the button while it is held down
            // again.
            button.cancel(risings_[&button]);
            button.gotoAndStop(2);
            game_.stage().pointer().hold(button, [this, &button, since = game_.stage().now()] {
                game_.stage().pointer().letGo();
                // A press of 100 ms leaves 150 ms to wait; after 400 ms the difference is negative
                // and becomes zero.
                risings_[&button] =
                    button.after(std::max(since + kLeastTimeDown - game_.stage().now(), Time{}),
                                 [&button] { button.gotoAndStop(1); });
                check();
            });
            return;
        }
        if (button.totalFrames() > 2) {
            button.setScript(button.totalFrames(), [&button] { button.gotoAndStop(1); });
            button.gotoAndPlay(2);
        }
        check();
    }

    void latch(Clip& button, int number) {
        // A button off frame 1 is moving or already down, so its press is not recorded.
        if (button.currentFrame() != 1 || !rules_.opening.clue.allows()) return;
        pressed_.push_back(number);
        // The presses must be a prefix of the sequence: with 3, 1, 2, the presses 3, 1 go on, but
        // 3, 2 stops here. The wrong number stays recorded, so no later press gets through either.
        if (std::ranges::mismatch(pressed_, rules_.sequence).in1 != pressed_.end()) return;
        game_.DisabledFunc(button);
        button.setScript(button.totalFrames(), [this, &button] {
            game_.EnabledFunc(button);
            check();
        });
        button.gotoAndPlay(2);
    }

    void check() {
        if (pressed_ != rules_.sequence || !rules_.opening.clue.allows()) return;
        disarm(lock_, rules_.buttons);
        rules_.opening.start(game_, lock_);
    }

    Game& game_;
    Clip& lock_;
    OrderLock rules_;
    std::vector<int> pressed_;
    std::map<const Clip*, display::Timer> risings_;  ///< Of held-down buttons that have been let go.
};

}  // namespace

void Opening::start(Game& game, Clip& lock) const {
    game.DisabledFunc(lock);
    sets.set();
    runHook(also);
    if (after == Time::zero()) return lock.gotoAndPlay(plays);
    // The delayed call has its own copy of the frame and so does not depend on this object.
    lock.after(after, [&lock, plays = plays] { lock.gotoAndPlay(plays); });
}

void DialLock::arm(Game& game, Clip& lock) const { lock.attach<Dials>(game, lock, *this); }

void OrderLock::arm(Game& game, Clip& lock) const { lock.attach<Presses>(game, lock, *this); }

}  // namespace engine
