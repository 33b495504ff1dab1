// The two shell chests. A chest waits at "a1" to "a5" for its next shell, opens from "a6" and rests at "a7".
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr std::array kSlotClips{"dd", "ee", "ff", "gg", "hh"};
constexpr int kSlots = kSlotClips.size();
constexpr const char* kOpens = "a6";
constexpr const char* kOpen = "a7";
constexpr int kSlotFilled = 10;  ///< A slot clip's last frame.

struct Chest {
    std::string clip;
    std::string zone;
    Item shell;
    std::array<Flag*, kSlots> filled;
    Item key;
    Flag& keyTaken;
};

/// Slots count from 0.
std::string waitingFor(int slot) { return "a" + std::to_string(slot + 1); }

std::vector<Slot> slotsOf(const Chest& chest) {
    std::vector<Slot> slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        slots.push_back({.clip = kSlotClips[slot],
                         .item = chest.shell,
                         .filled = *chest.filled[slot],
                         .zone = chest.zone,
                         .stage = waitingFor(slot)});
    }
    return slots;
}

/// The chest's content. Its rules are in the drop table.
Content describe(const Chest& chest) {
    return Content()
        .slotsInTurn(slotsOf(chest), kOpen, kSlotFilled)
        .animation(kOpens, kOpen)
        .followedBy(offering(kOpen, object(chest.key, chest.keyTaken)));
}

Chest chestOf(ChestColour colour, MyVar1& s) {
    const std::array green{&s.gshell1_hit, &s.gshell2_hit, &s.gshell3_hit, &s.gshell4_hit, &s.gshell5_hit};
    const std::array yellow{&s.yshell1_hit, &s.yshell2_hit, &s.yshell3_hit, &s.yshell4_hit, &s.yshell5_hit};
    return colour == GreenChest ? Chest{"gdoor", "mchit6", GreenShell, green, Key1, s.obj24Num}
                                : Chest{"ydoor", "mchit7", YellowShell, yellow, Key2, s.obj25Num};
}

}  // namespace

Content Quarn1::shellChests() {
    Content both;
    for (const ChestColour colour : {GreenChest, YellowChest}) {
        const Chest each = chestOf(colour, s);
        both.child(each.clip, describe(each));
    }
    return both;
}

/// A chest takes its shells in order, each while it waits for it. Each sinks in 300 ms after its drop, and
/// then moves the chest on; the last opens it.
SlotTarget Quarn1::shellChest(ChestColour colour) {
    const Chest each = chestOf(colour, s);
    return {.scene = "f32",
            .target = "chests." + each.clip,
            .slots = slotsOf(each),
            .plays = kOpens,
            .inTurn = SlotTarget::InTurn{.after = kDropWait, .filled = kSlotFilled}};
}

}  // namespace mirrowdale
