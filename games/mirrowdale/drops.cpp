// The drop table. The rules of the two slot doors come with their rooms, and the chests have their own.
#include "games/mirrowdale/quarn1.h"

namespace mirrowdale {

void Quarn1::describeDrops() {
    const auto useUpBox = [this](Clip&) { inventory.useUp(Box); };

    // clang-format off
    description.rules = {
        {.items = {Hammer},  .scene = "f17",   .target = "sdoor", .zone = "mchit2", .sets = s.stone_hitted,   .playsAfter = kDropWait},
        {.items = {Diamond}, .scene = "f24",   .target = "ddoor", .zone = "mchit3", .sets = s.diamond_hitted, .playsAfter = kDropWait},
        {.items = {Shovel},  .scene = "f9",    .target = "sdoor", .zone = "mchit5", .sets = s.shovel_hitted,  .playsAfter = kDropWait},
        {.items = {Key1},    .scene = "f5",    .target = "kdoor", .zone = "mchit8", .sets = s.key1_hitted,    .playsAfter = kDropWait},
        {.items = {Key2},    .view = kBoxView, .target = "box",   .zone = "mchit9", .sets = s.key2_hitted,    .playsAfter = kDropWait, .also = useUpBox},
    };
    // clang-format on
}

/// A door that opens once its slots are filled, all through one drop zone. Adds its rules.
Content Quarn1::slotDoor(SlotTarget door, const std::string& zone, Flag& opened) {
    for (Slot& slot : door.slots) slot.zone = zone;
    door.full = opened;
    door.checkAfter = kDropWait;
    door.fullAtOnce = door.waitLocks = true;
    addSlotTarget(door);
    return Content().slots(door.slots).followedBy(toolTarget(opened));
}

}  // namespace mirrowdale
