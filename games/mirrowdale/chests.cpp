// The two shell chests. A chest waits at "a1" to "a5" for its next shell, opens from "a6" and rests at "a7".
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr std::array kSlotClips{"dd", "ee", "ff", "gg", "hh"};
constexpr int kSlots = kSlotClips.size();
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

bool isLast(int slot) { return slot == kSlots - 1; }

/// The shell sinks into its slot, which then moves the chest on.
void fill(Game& game, Clip& chest, int slot) {
    Clip& place = chest[kSlotClips[slot]];
    const Action moveOn = [&chest, slot] {
        isLast(slot) ? chest.gotoAndPlay("a6") : chest.gotoAndStop(waitingFor(slot + 1));
    };
    Content().animation("a2", kSlotFilled).run(moveOn).bind(game, place);
    // The chest holds input from the last shell until it has opened.
    if (isLast(slot)) game.DisabledFunc(chest);
    place.after(kDropWait, [&place] { place.gotoAndPlay("a2"); });
}

/// Adds the chest's drop rules to the game, and gives its content.
Content describe(Game& game, const Chest& chest) {
    Content content;
    for (int slot = 0; slot < kSlots; ++slot) {
        content.at(waitingFor(slot)).skipIf(*chest.filled[slot], isLast(slot) ? "a7" : waitingFor(slot + 1));
        game.description.rules.push_back({
            .items = {chest.shell},
            .scene = "f32",
            .target = "chests." + chest.clip,
            .zone = chest.zone,
            .stage = waitingFor(slot),
            .outcome = Outcome::piece,
            .sets = *chest.filled[slot],
            .plays = std::nullopt,
            .also = [&game, slot](Clip& clip) { fill(game, clip, slot); },
        });
    }

    return content.animation("a6", "a7").followedBy(offering("a7", object(chest.key, chest.keyTaken)));
}

}  // namespace

Content Quarn1::shellChests() {
    const std::array green{&s.gshell1_hit, &s.gshell2_hit, &s.gshell3_hit, &s.gshell4_hit, &s.gshell5_hit};
    const std::array yellow{&s.yshell1_hit, &s.yshell2_hit, &s.yshell3_hit, &s.yshell4_hit, &s.yshell5_hit};
    Content both;
    for (const Chest& chest : {Chest{"gdoor", "mchit6", GreenShell, green, Key1, s.obj24Num},
                               Chest{"ydoor", "mchit7", YellowShell, yellow, Key2, s.obj25Num}}) {
        both.child(chest.clip, describe(*this, chest));
    }
    return both;
}

}  // namespace mirrowdale
