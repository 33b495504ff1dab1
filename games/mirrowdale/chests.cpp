// The two shell chests. A chest waits at "a1" to "a5" for its next shell, opens from "a6" and rests at "a7".
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr std::array kSlotClips{"dd", "ee", "ff", "gg", "hh"};
constexpr int kSlots = kSlotClips.size();
constexpr const char* kOpens = "a6";
constexpr const char* kOpen = "a7";
constexpr const char* kSlotSinks = "a2";  ///< Where a slot clip's shell starts to sink in.
constexpr int kSlotFilled = 10;           ///< A slot clip's last frame.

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

bool isLast(int slot) { return slot == kSlots - 1; }

/// The shell sinks into its slot, which then moves the chest on.
void fill(Game& game, Clip& chest, int slot) {
    Clip& place = chest[kSlotClips[slot]];
    const Action moveOn = [&chest, slot] {
        isLast(slot) ? chest.gotoAndPlay(kOpens) : chest.gotoAndStop(waitingFor(slot + 1));
    };
    Content().animation(kSlotSinks, kSlotFilled).run(moveOn).bind(game, place);
    // The chest holds input from the last shell until it has opened.
    if (isLast(slot)) game.DisabledFunc(chest);
    place.after(kDropWait, [&place] { place.gotoAndPlay(kSlotSinks); });
}

/// The chest's content. Its rules are in the drop table.
Content describe(const Chest& chest) {
    Content content;
    for (int slot = 0; slot < kSlots; ++slot) {
        content.at(waitingFor(slot))
            .skipIf(*chest.filled[slot], isLast(slot) ? kOpen : waitingFor(slot + 1))
            .looksUp({{.path = kSlotClips[slot], .frames = {kSlotSinks, kSlotFilled}}});
    }
    return content.animation(kOpens, kOpen).followedBy(offering(kOpen, object(chest.key, chest.keyTaken)));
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

/// A chest takes its shells in order: the rule of a slot holds while the chest waits for it.
DropRule Quarn1::shellSlot(ChestColour colour, int slot) {
    const Chest each = chestOf(colour, s);
    return {
        .items = {each.shell},
        .scene = "f32",
        .target = "chests." + each.clip,
        .zone = each.zone,
        .stage = waitingFor(slot),
        .outcome = Outcome::piece,
        .sets = *each.filled[slot],
        .plays = std::nullopt,
        .also = [this, slot](Clip& clip) { fill(*this, clip, slot); },
    };
}

}  // namespace mirrowdale
