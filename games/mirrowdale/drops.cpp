// The drop table, slot targets and the chests' slots included.
#include "games/mirrowdale/quarn1.h"

namespace mirrowdale {
namespace {

/// A door that opens once its slots are filled, all through one drop zone.
SlotTarget slotDoor(const char* scene, const char* target, std::vector<Slot> slots, const char* zone,
                    Flag& opened) {
    for (Slot& slot : slots) slot.zone = zone;
    return {.scene = scene,
            .target = target,
            .slots = std::move(slots),
            .full = opened,
            .checkAfter = kDropWait,
            .fullAtOnce = true,
            .waitLocks = true};
}

}  // namespace

std::vector<Slot> Quarn1::eyeSlots() const { return {{"eye1", Eye, s.eye1_hit}, {"eye2", Eye, s.eye2_hit}}; }

std::vector<Slot> Quarn1::hornSlots() const {
    return {{"horn1", Horn1, s.horn1_hitted},
            {"horn2", Horn2, s.horn2_hitted},
            {"horn3", Horn3, s.horn3_hitted},
            {"horn4", Horn4, s.horn4_hitted}};
}

void Quarn1::describeDrops() {
    const auto useUpBox = [this](Clip&) { inventory.useUp(Box); };

    // The tools first, then the slot doors and the chests as the rooms come, from left to right: a drop goes
    // to the first row that takes it.
    // clang-format off
    setDropTable({
        DropRule{.items = {Hammer},  .scene = "f17",   .target = "sdoor", .zone = "mchit2", .sets = s.stone_hitted,   .playsAfter = kDropWait},
        DropRule{.items = {Diamond}, .scene = "f24",   .target = "ddoor", .zone = "mchit3", .sets = s.diamond_hitted, .playsAfter = kDropWait},
        DropRule{.items = {Shovel},  .scene = "f9",    .target = "sdoor", .zone = "mchit5", .sets = s.shovel_hitted,  .playsAfter = kDropWait},
        DropRule{.items = {Key1},    .scene = "f5",    .target = "kdoor", .zone = "mchit8", .sets = s.key1_hitted,    .playsAfter = kDropWait},
        DropRule{.items = {Key2},    .view = kBoxView, .target = "box",   .zone = "mchit9", .sets = s.key2_hitted,    .playsAfter = kDropWait, .also = useUpBox},
        slotDoor("f21", "edoor", eyeSlots(), "mchit1", s.eye_hit),
        slotDoor("f18", "hdoor", hornSlots(), "mchit4", s.horns_hitted),
        shellChest(GreenChest),
        shellChest(YellowChest),
    });
    // clang-format on
}

}  // namespace mirrowdale
