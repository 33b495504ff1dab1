// The drop table. The slot targets' rules come with their rooms.
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {

void Quarn5::describeDrops() {
    // The wheel turns first, and starts its socket when it has done. The pause ends on the wheel that
    // took the drop, not on whatever bears its name by then.
    const auto turnWheel = [this](Clip& socket) {
        DisabledFunc(socket);
        socket.after(kPause, [wheel = display::ClipRef(&socket["dd"])] {
            if (wheel) wheel->gotoAndPlay("a2");
        });
    };

    // clang-format off
    description.rules = {
        {.items = {Wheel}, .scene = "main", .target = "Clip1.mv1", .sets = {s.wheel_hitted, s.CompleteArr[WheelSocket]}, .plays = std::nullopt, .also = turnWheel},
        {.items = {Blade}, .scene = "f4",   .target = "bdoor",     .sets = s.blade_hitted, .playsAfter = kPause},
        {.items = {Ball},  .scene = "f2",   .target = "Clip3.cc",  .sets = s.ball_hitted,  .playsAfter = kPause},
        {.items = {Key},   .scene = "f1",   .target = "Clip2.ff",  .sets = s.key_hitted,   .playsAfter = kPause},
    };
    // clang-format on
}

void Quarn5::addGroup(SlotTarget target) {
    target.checkAfter = kPause;
    target.fullAtOnce = true;
    target.waitLocks = true;
    addSlotTarget(target);
}

}  // namespace pashkel
