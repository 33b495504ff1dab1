// The drop table, slot targets included.
#include "games/pashkel/quarn5.h"
#include "games/pashkel/spots.h"

namespace pashkel {
namespace {

/// A target that moves on a moment after its last slot is filled.
SlotTarget group(SlotTarget target) {
    target.checkAfter = kPause;
    target.fullAtOnce = true;
    target.waitLocks = true;
    return target;
}

}  // namespace

std::vector<Slot> Quarn5::dollSlots() const {
    return {{"doll1", Doll, s.doll1_hit},
            {"doll2", Doll, s.doll2_hit},
            {"doll3", Doll, s.doll3_hit},
            {"doll4", Doll, s.doll4_hit}};
}

std::vector<Slot> Quarn5::pieceSlots() const {
    return {{"piece1", Piece1, s.piece1_hit}, {"piece2", Piece2, s.piece2_hit},
            {"piece3", Piece3, s.piece3_hit}, {"piece4", Piece4, s.piece4_hit},
            {"piece5", Piece5, s.piece5_hit}, {"piece6", Piece6, s.piece6_hit}};
}

std::vector<Slot> Quarn5::diamondSlots() const {
    return {{"diamond1", RedDiamond, s.diamond1_hit},
            {"diamond2", VioletDiamond, s.diamond2_hit},
            {"diamond3", GreenDiamond, s.diamond3_hit},
            {"diamond4", YellowDiamond, s.diamond4_hit},
            {"diamond5", BlueDiamond, s.diamond5_hit}};
}

std::vector<Slot> Quarn5::shellSlots() const {
    return {{"shell1", Shell, s.shell1_hit}, {"shell2", Shell, s.shell2_hit}};
}

void Quarn5::describeDrops() {
    // The wheel turns first, and starts its socket when it has done. The pause ends on the wheel that
    // took the drop, not on whatever bears its name by then.
    static constexpr SceneClip kWheel{"main", "Clip1.mv1.dd", "a2"};
    description.sceneClips.push_back(kWheel);
    const auto turnWheel = [this](Clip& socket) {
        DisabledFunc(socket);
        socket.after(kPause, [wheel = display::ClipRef(&scene()[kWheel.path])] {
            if (wheel) wheel->gotoAndPlay(kWheel.label);
        });
    };

    // The single drops first, then the slot targets as the rooms come: the hall, the gate, the cove. A drop
    // goes to the first row that takes it.
    // clang-format off
    setDropTable({
        DropRule{.items = {Wheel}, .scene = "main", .target = "Clip1.mv1", .sets = {s.wheel_hitted, s.CompleteArr[WheelSocket]}, .plays = std::nullopt, .also = turnWheel},
        DropRule{.items = {Blade}, .scene = "f4",   .target = "bdoor",     .sets = s.blade_hitted, .playsAfter = kPause},
        DropRule{.items = {Ball},  .scene = "f2",   .target = "Clip3.cc",  .sets = s.ball_hitted,  .playsAfter = kPause},
        DropRule{.items = {Key},   .scene = "f1",   .target = "Clip2.ff",  .sets = s.key_hitted,   .playsAfter = kPause},
        group({.scene = "main", .target = "Clip1.mv2.dd", .slots = dollSlots(), .full = s.doll_hitted}),
        group({.scene = "main", .target = "Clip1.mv4.dd", .slots = pieceSlots(), .full = s.piece_hitted}),
        group({.scene = "f1", .target = "Clip2.mv5.dd", .stage = "a2", .slots = diamondSlots(), .full = {s.diamond_hitted, s.color_hitted}, .plays = "a3"}),
        group({.scene = "f3", .target = "Clip4.mv13", .stage = "a2", .slots = shellSlots(), .full = {s.shell_hitted, s.CompleteArr[ShellNiche]}, .plays = "a3"}),
    });
    // clang-format on
}

}  // namespace pashkel
