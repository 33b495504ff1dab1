#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "display/clip_ref.h"
#include "display/geometry.h"
#include "display/timing.h"

namespace display {

using Action = std::function<void()>;

/// The handle of a timeout or an interval. Handles are never reused, so a stale one is harmless.
enum class Timer : std::uint64_t { None = 0 };

/// A movement of a clip to the values given; the others stay.
struct Tween {
    Time duration{};
    std::optional<Point> to;
    std::optional<Point> through;  ///< Bends the way to `to` so that it passes this point halfway.
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Ease ease = Ease::Out;
    Action then;
};

/// Everything that happens later: timers, timeline steps and tweens. Each belongs to a clip and
/// ends with it. Time moves only when the stage is told that it has.
class Scheduler {
public:
    enum class Kind {
        Timeout,
        Interval,
        Animation,  ///< Steps a timeline or ends a tween.
        Loop,       ///< Steps a timeline that never ends.
    };

    Time now() const { return now_; }

    Timer start(Clip& owner, Kind kind, Time delay, Action action);
    void cancel(Timer& timer);

    /// Replaces the clip's running tween, whose completion then never runs.
    void tween(Clip& clip, Tween tween);
    void stopTween(const Clip& clip);

    /// Runs the earliest thing due by `limit`. If there is none, moves on to `limit` and says false.
    bool runNext(Time limit);

    std::optional<Time> nextDue() const;
    /// Something changes from one refresh of the display to the next.
    bool moving() const;
    /// A timeout, a tween or a one-off animation is still to finish.
    bool busy() const;

private:
    struct Entry {
        Timer id;
        ClipRef owner;
        Kind kind;
        Time due;
        Time period;
        Action action;
    };
    struct RunningTween {
        ClipRef clip;
        Tween goal;
        Time start;
        Timer end;
        Point position;
        double scale, rotation, alpha;
    };

    void moveTo(Time time);
    void apply(const RunningTween& tween) const;
    bool any(Kind kind) const;

    Time now_{};
    std::uint64_t lastId_ = 0;
    std::vector<Entry> entries_;
    std::vector<RunningTween> tweens_;
};

}  // namespace display
