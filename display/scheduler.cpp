/*
 * Runs actions at their due times and moves clips along their tweens, on a clock that runNext
 * advances. A tween lives in both lists: its RunningTween sets the clip's values whenever the
 * clock moves, and an Animation entry fires at its end to remove it and run its completion. What
 * belongs to a clip that has gone is skipped or swept out.
 */
#include "display/scheduler.h"

#include "display/clip.h"

namespace display {

Timer Scheduler::start(Clip& owner, Kind kind, Time delay, Action action) {
    const Timer id{++lastId_};
    entries_.push_back({id, &owner, kind, now_ + delay, delay, std::move(action)});
    return id;
}

void Scheduler::cancel(Timer& timer) {
    if (timer == Timer::None) return;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.id == timer; });
    timer = Timer::None;
}

void Scheduler::tween(Clip& clip, Tween tween) {
    stopTween(clip);
    // runNext keeps an Animation entry and makes it due again, so this action has to remove its
    // own through stopTween. That comes before `then`, which may thus start a new tween of the
    // same clip.
    const Timer end = start(clip, Kind::Animation, tween.duration, [this, &clip, then = tween.then] {
        stopTween(clip);
        if (then) then();
    });
    tweens_.push_back(
        {&clip, std::move(tween), now_, end, clip.position, clip.scale, clip.rotation, clip.alpha});
}

void Scheduler::stopTween(const Clip& clip) {
    const auto running = std::ranges::find(tweens_, &clip, [](const auto& each) { return each.clip.get(); });
    if (running == tweens_.end()) return;
    cancel(running->end);
    tweens_.erase(running);
}

bool Scheduler::runNext(Time limit) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
    // Of several due at once, the one started first runs first.
    const auto next = std::ranges::min_element(entries_, {}, &Entry::due);
    if (next == entries_.end() || next->due > limit) {
        moveTo(limit);
        return false;
    }

    // The clock stands at the due time while the action runs, so a delay that the action starts
    // counts from there and not from `limit`.
    moveTo(next->due);
    const Action action = next->action;  // A copy: it may cancel its own entry.
    if (next->kind == Kind::Timeout) {
        entries_.erase(next);
    } else {
        // Counted from the due time, so that steps do not drift: with a period of 500, the runs
        // due at 500, 1000 and 1500 all come before a limit of 1600.
        next->due += next->period;
    }
    action();
    return true;
}

void Scheduler::moveTo(Time time) {
    now_ = std::max(now_, time);
    std::erase_if(tweens_, [](const RunningTween& tween) { return !tween.clip; });
    for (const RunningTween& tween : tweens_) apply(tween);
}

void Scheduler::apply(const RunningTween& tween) const {
    const Tween& goal = tween.goal;
    const Time elapsed = now_ - tween.start;
    // The test for the end comes first, so a tween of zero duration does not divide by zero.
    const double t = elapsed >= goal.duration ? 1 : eased(goal.ease, fractionOf(elapsed, goal.duration));
    Clip& clip = *tween.clip;
    if (goal.to) {
        clip.position = tween.position * (1 - t) + *goal.to * t;
        if (goal.through) {
            const Point bulge = *goal.through - (tween.position + *goal.to) * 0.5;
            // The bend is nothing at both ends and whole at t = 0.5. From (0, 0) to (100, 0)
            // through (50, 30), bulge is (0, 30), which adds 22.5 to y at t = 0.25 and 30 at t =
            // 0.5.
            clip.position = clip.position + bulge * (4 * t * (1 - t));
        }
    }
    if (goal.scale) clip.scale = std::lerp(tween.scale, *goal.scale, t);
    if (goal.rotation) clip.rotation = std::lerp(tween.rotation, *goal.rotation, t);
    if (goal.alpha) clip.alpha = std::lerp(tween.alpha, *goal.alpha, t);
}

std::optional<Time> Scheduler::nextDue() const {
    std::optional<Time> due;
    for (const Entry& entry : entries_) {
        if (entry.owner && (!due || entry.due < *due)) due = entry.due;
    }
    return due;
}

bool Scheduler::any(Kind kind) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.kind == kind && entry.owner; });
}

bool Scheduler::moving() const { return any(Kind::Animation) || any(Kind::Loop); }

bool Scheduler::busy() const { return any(Kind::Animation) || any(Kind::Timeout); }

}  // namespace display
