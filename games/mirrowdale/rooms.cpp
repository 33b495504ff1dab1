// The five rooms from left to right, each with its close-ups.
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

Content allLying(std::initializer_list<std::pair<Item, Flag&>> items) {
    Content room;
    for (const auto& [item, taken] : items) room.followedBy(lying(item, taken));
    return room;
}

/// The nine-dial lock, which stands before the sanctum until it is solved.
constexpr const char* kSanctumGate = "ldoor";

/// A door that opens once its slots are filled. Its rules are in the drop table.
Content slotDoor(std::vector<Slot> slots, Flag& opened) {
    return Content().slots(std::move(slots)).followedBy(toolTarget(opened));
}

}  // namespace

/// A close-up that the room does not mirror.
void Quarn1::addCloseUp(Scene& room, const std::string& hotspot, Scene view, Condition finished) {
    room.content.hotspot(hotspot, view.label, std::move(finished));
    view.down = room.label;
    description.scenes.push_back(std::move(view));
}

/// One of the four stones that each give a digit of the number lock.
void Quarn1::addWaystone(Scene& room, const std::string& hotspot, const std::string& label, Flag& seen) {
    addCloseUp(room, hotspot, {.label = label, .content = Content().sets(seen)}, s.number_hitted);
}

void Quarn1::addFaceTower() {
    Scene room{.label = "main", .right = "f1"};
    room.content =
        allLying({{Horn1, s.obj1Num}, {Pot1, s.obj5Num}, {Hammer, s.obj10Num}, {Basket, s.obj11Num}});
    room.content.hideIf(s.obj12Taken, "obj13");
    addCloseUp(room, "mv13", {.label = "f7", .content = eyePiece("object13", s.obj12Taken)},
               anyOf({s.obj12Taken, s.obj13Num}));
    addWaystone(room, "mc1", "f27", s.Clue2);

    const Content diamondDoor = toolTarget(s.diamond_hitted).followedBy(prize(TilePaper, s.obj18Num));
    addRoom(room, {{"mv18", "f24", s.obj18Num, diamondDoor, "ddoor"}});
}

void Quarn1::addFigCourt() {
    Scene room{.label = "f1", .left = "main", .right = "f2"};
    room.content = allLying({{Horn2, s.obj2Num}, {Pot2, s.obj6Num}}).hideIf(s.obj12Num, "obj12");
    addCloseUp(room, "mv12", {.label = "f8", .content = eyePiece("object12", s.obj12Num)}, s.obj12Num);
    addWaystone(room, "mc2", "f28", s.Clue3);

    const std::vector<int> pattern{2, 7, 4, 5, 2,  //
                                   3, 1, 3, 5, 7,  //
                                   2, 2, 3, 1, 4,  //
                                   7, 2, 5, 7, 1,  //
                                   4, 1, 5, 7, 2};
    const Action useUpPaper = inventory.usingUp(TilePaper);
    const Content mosaic = tileLock(pattern, s.paper1_hitted, s.multicolors_hitted, useUpPaper)
                               .followedBy(prize(Shovel, s.obj20Num));
    const Content stoneDoor = toolTarget(s.stone_hitted).followedBy(prize(Coconut, s.obj16Num));
    const Content digSite = toolTarget(s.shovel_hitted).followedBy(prize(Casket, s.obj21Num));

    addRoom(room, {{"mv16", "f17", s.obj16Num, stoneDoor, "sdoor"},
                   {"mv20", "f20", s.obj20Num, mosaic, "lock"},
                   {"mv21", "f9", s.obj21Num, digSite, "sdoor"}});
}

void Quarn1::addPool() {
    Scene room{.label = "f2", .left = "f1", .right = "f3"};
    room.content = allLying({{Horn3, s.obj3Num}, {Pot3, s.obj7Num}});
    addWaystone(room, "mc3", "f29", s.Clue4);

    const Content eyeDoor = slotDoor(eyeSlots(), s.eye_hit).followedBy(prize(Tablet, s.obj13Num));
    const Content leaf = cupboard("leaf", s.leaf_hitted).followedBy(prize(Diamond, s.obj17Num));

    addRoom(room,
            {{"mv14", "f21", s.obj13Num, eyeDoor, "edoor"}, {"mv17", "f23", s.obj17Num, leaf, "plant"}});
}

/// The nine-dial lock is a solid gate before the whole room: nothing behind it can be tapped until it is
/// gone.
void Quarn1::addSanctum() {
    constexpr int kZero = 10;  // The face after 9.
    const Action useUpTablet = inventory.usingUp(Tablet);
    const Content gate =
        tileLock({8, 1, 7, 3, 1, 9, 6, 6, kZero}, s.Clue1, s.clue1_hit, useUpTablet).run([this] {
            clue_fun();
        });

    Scene room{.label = "f3", .left = "f2", .right = "f4"};
    room.content = lying(Pot4, s.obj8Num).child(kSanctumGate, gate);
    addMaze(room);

    const Content idol = slotDoor(hornSlots(), s.horns_hitted).followedBy(prize(StickPaper, s.obj19Num));
    // Each waystone shows one of the four figures; a mark above each dial lights up once its stone is seen.
    const std::vector<Condition> stones{s.Clue2, s.Clue3, s.Clue4, s.Clue5};
    const Content numberLock = tileLock({9, 6, 1, 5}, allOf(stones), s.number_hitted)
                                   .clueMarks(stones)
                                   .passing("a1")
                                   .clueMarks(stones)
                                   .followedBy(prize(Tortoise, s.obj14Num));

    addRoom(room,
            {{"mv19", "f18", s.obj19Num, idol, "hdoor"}, {"mc14", "f31", s.obj14Num, numberLock, "lock"}});
}

/// Opens the sanctum.
void Quarn1::clue_fun() { scene()[kSanctumGate].visible = false; }

void Quarn1::addTerrace() {
    Scene room{.label = "f4", .left = "f3"};
    room.content = allLying({{Horn4, s.obj4Num}, {Pot5, s.obj9Num}});
    addWaystone(room, "mc4", "f30", s.Clue5);

    const Action useUpPaper = inventory.usingUp(StickPaper);
    const Content sticks = tileLock({1, 1, 7, 9}, s.paper2_hitted, s.colorstick_hitted, useUpPaper)
                               .followedBy(prize(Censer, s.obj22Num));

    addRoom(room, {{"mv22", "f19", s.obj22Num, sticks, "lock"},
                   {"mv24", "f32", allOf({s.obj24Num, s.obj25Num}), shellChests(), "chests"}});
}

}  // namespace mirrowdale
