// The drop table, slot targets included, and what becomes of a tool after a use.
#include "games/kelvorn/quarn4.h"

namespace kelvorn {
namespace {

/// Slots behind a door: they wait on the target's "a2", and it opens from "a3".
SlotTarget shrine(const char* scene, std::vector<Slot> slots, Flag& full) {
    return {.scene = scene,
            .stage = "a2",
            .slots = std::move(slots),
            .full = full,
            .plays = "a3",
            .checkAfter = 100ms,
            .debounce = 300ms};
}

}  // namespace

std::vector<Slot> Quarn4::fishSlots() const {
    return {{"fs1", Fish1, s.fish1_hitted},
            {"fs2", Fish2, s.fish2_hitted},
            {"fs3", Fish3, s.fish3_hitted},
            {"fs4", Fish4, s.fish4_hitted}};
}

std::vector<Slot> Quarn4::roundSlots() const {
    return {
        {"rd1", Round, s.round1_hitted}, {"rd2", Round, s.round2_hitted}, {"rd3", Round, s.round3_hitted}};
}

std::vector<Slot> Quarn4::stickSlots() const {
    return {{"st1", Stick, s.stick1_hitted},
            {"st2", Stick, s.stick2_hitted},
            {"st3", Stick, s.stick3_hitted},
            {"st4", Stick, s.stick4_hitted}};
}

std::vector<Slot> Quarn4::shellSlots() const {
    return {{"sh1", Shell, s.shell1_hitted},
            {"sh2", Shell, s.shell2_hitted},
            {"sh3", Shell, s.shell3_hitted},
            {"sh4", Shell, s.shell4_hitted}};
}

void Quarn4::describeDrops() {
    using enum Outcome;
    const std::vector<Item> hookStick{HookStick, HookStickBack};
    const std::vector<Item> magnet{Magnet, MagnetBack1, MagnetBack2, MagnetBack3};
    const std::vector<Item> crowbar{Crowbar, CrowbarBack};
    const Action checkBrush = [this] { BrushFun(); };
    const Action checkKnife = [this] { KnifeFun(); };
    const auto useUpDetector = [this](Clip&) { inventory.useUp(Detector); };

    // The tools' rules first, then the slot targets room by room, from left to right.
    // clang-format off
    setDropTable({
        DropRule{.items = {Shovel},      .scene = "f28", .sets = s.shovel_hitted,      .debounce = 300ms},
        DropRule{.items = {Brush},       .scene = "f10", .outcome = defer, .sets = s.brush1_hitted, .then = {700ms, checkBrush}, .debounce = 100ms},
        DropRule{.items = {Brush},       .scene = "f23", .outcome = defer, .sets = s.brush2_hitted, .then = {800ms, checkBrush}, .debounce = 100ms},
        DropRule{.items = hookStick,     .scene = "f15", .sets = s.hookstick1_hitted,  .debounce = 200ms},
        DropRule{.items = hookStick,     .scene = "f9",  .sets = s.hookstick2_hitted,  .debounce = 200ms},
        DropRule{.items = magnet,        .scene = "f8",  .sets = s.magnet1_hitted,     .debounce = 200ms},
        DropRule{.items = magnet,        .scene = "f17", .sets = s.magnet2_hitted,     .debounce = 200ms},
        DropRule{.items = magnet,        .scene = "f22", .sets = s.magnet3_hitted,     .debounce = 200ms},
        DropRule{.items = {Knife},       .scene = "f18", .outcome = defer, .sets = s.knife1_hitted, .then = {200ms, checkKnife}, .debounce = 100ms},
        DropRule{.items = {Knife},       .scene = "f27", .outcome = defer, .sets = s.knife2_hitted, .then = {200ms, checkKnife}, .debounce = 100ms},
        DropRule{.items = {HammerStick}, .view = 2,      .sets = s.hammerstick_hitted, .debounce = 300ms},
        DropRule{.items = {Hammer},      .scene = "f24", .sets = s.hammer_hitted,      .debounce = 300ms},
        DropRule{.items = crowbar,       .scene = "f13", .sets = s.crowbar1_hitted,    .debounce = 100ms},
        DropRule{.items = crowbar,       .scene = "f25", .sets = s.crowbar2_hitted,    .debounce = 100ms},
        DropRule{.items = {Rope},        .view = 4,      .sets = s.rope_hitted,        .debounce = 300ms},
        DropRule{.items = {RopeAnchor},  .scene = "f1",  .when = s.DiamondFind, .sets = s.ropeanchor_hitted, .also = useUpDetector, .debounce = 300ms},
        shrine("f12", fishSlots(), s.Fishes_hitted),
        shrine("f16", roundSlots(), s.Rounds_hitted),
        SlotTarget{.scene = "f20", .slots = stickSlots(), .full = s.Sticks_hitted, .checkAfter = 500ms, .debounce = 300ms},
        shrine("f26", shellSlots(), s.Shells_hitted),
    });
    // clang-format on
}

// The use checks: back to the strip after the first use, gone after the second.

void Quarn4::BrushFun() { hand.useCheck(Brush, s.brush1_hitted && s.brush2_hitted); }

void Quarn4::KnifeFun() { hand.useCheck(Knife, s.knife1_hitted && s.knife2_hitted); }

// The tool returns. Each drop used the tool up. Unless that was its last use, it comes back under a return id
// when its reward is taken. The hook stick then flies in at once. The magnet and the crowbar come back at the
// first of that and a further piece joining a stack that they uncover pieces of. They are marked and held in
// the turn of that deed, so that a save at any moment has them, and say which item came back, or 0; the
// caller flies it in.

void Quarn4::HookstickFun() {
    if (Flags(s.hookstick1_hitted, s.hookstick2_hitted).count() == 1) inventory.subtakeInv(HookStickBack);
}

Item Quarn4::MagnetFun() {
    if (magnetSpent()) return 0;
    const auto comesBack = [this](const Flag& used, Flag& back, Item item) {
        if (!used || back) return Item{0};
        back.set();
        return hold(item);
    };
    if (const Item back = comesBack(s.magnet1_hitted, s.magnet1Num, MagnetBack1)) return back;
    if (const Item back = comesBack(s.magnet2_hitted, s.magnet2Num, MagnetBack2)) return back;
    return comesBack(s.magnet3_hitted, s.magnet3Num, MagnetBack3);
}

Item Quarn4::CrowbarFun() {
    if (!crowbarOut()) return 0;
    s.crowbarsNum.set();
    return hold(CrowbarBack);
}

Item Quarn4::hold(Item item) {
    inventory.hold(item);
    return item;
}

void Quarn4::flyIn(Item item) {
    if (item != 0) inventory.subtakeInv(item);
}

bool Quarn4::magnetSpent() const { return s.magnet1_hitted && s.magnet2_hitted && s.magnet3_hitted; }

/// Used once, and not back from that use.
bool Quarn4::crowbarOut() const {
    return Flags(s.crowbar1_hitted, s.crowbar2_hitted).count() == 1 && !s.crowbarsNum;
}

// Where the tools lie. A tool lies by the reward of a use until it comes back from that use, and after its
// last use for good. The magnet is marked back from each use. The crowbar has one mark for its two uses, so
// after the second the record does not say which target it lies at, and crowbarOut() holds at neither.

bool Quarn4::magnetOut(const Flag& used, const Flag& back) const { return used && !back; }

void Quarn4::settle() {
    s.EnterDone.clear();
    BrushFun();
    KnifeFun();
    // A round piece or stick or shell piece that its tool uncovered brings the tool back when taken. A record
    // with that piece taken and its tool not marked back comes from a version that gave the tool back only
    // at the end of the piece's pop-up, and was saved during it.
    if ((s.round1Num && !s.magnet1Num) || (s.round2Num && !s.magnet2Num)) flyIn(MagnetFun());
    if (s.shell3Num || s.stick3Num) flyIn(CrowbarFun());
}

}  // namespace kelvorn
