// The eight rooms, each with its close-ups.
#include "games/brastovine/parts.h"
#include "games/brastovine/puzzles.h"
#include "games/brastovine/quarn6.h"

namespace brastovine {
namespace {

/// The hall's spot for the office door, which leads straight through the door once it is open.
constexpr const char* kOfficeDoor = "mv20";

Content lying(Reward reward) { return Content().reward(std::move(reward)); }

/// The magnet is drawn clinging to what it has fetched.
Reward withMagnet(Reward reward) {
    reward.beside = {"magnet"};
    return reward;
}

}  // namespace

void Quarn6::addPlatform() {
    const Content barrow = lying({"wheel1Num", Wheel, s.wheel1Num});
    const Content bracket = lying({"horn1Num", Horn, s.horn1Num});
    const Content toolCabinet = cupboard("door1", s.door1_hitted).reward(object(Magnet, s.obj3Num));
    const Content parcelLocker = toolTarget(s.scale_hitted)
                                     .reward({"horn3Num", Horn, s.horn3Num})
                                     .reward({"wheel5Num", Wheel, s.wheel5Num});
    // Run on entering the room, when the key may have been used earlier, and again at the gate
    // once the key has worked, so the arrow is right in either case.
    const Action showWayOn = [this] { key_fun(); };
    const Content room = Content().run(showWayOn).child("ldoor", toolTarget(s.key2_hitted).run(showWayOn));

    // A spot's condition holds when its close-up has nothing to give: with the horn taken but the
    // wheel still in the locker, "f11" isn't done. The last name must be the target that the drop
    // table has for that scene, here "cdoor" for the ruler.
    addRoom({.label = "main", .left = "f4", .right = "f1", .content = room},
            {{"mv1", "f8", s.wheel1Num, barrow},
             {"mv2", "f9", s.horn1Num, bracket},
             {"mv3", "f10", s.obj3Num, toolCabinet},
             {"mv4", "f11", allOf({s.horn3Num, s.wheel5Num}), parcelLocker, "cdoor"}});
}

void Quarn6::key_fun() { (*this)["Right_btn"].visible = static_cast<bool>(s.key2_hitted); }

void Quarn6::addYard() {
    const Content mound =
        toolTarget(s.shovel_hitted).reward(object(Rod, s.obj21Num)).reward({"wheel4Num", Wheel, s.wheel4Num});
    // A gauge rises and falls again, so two of its faces look the same.
    const Content gaugeLock = faceLock({{3, 5}, {1, 7}, {2, 6}, {2, 6}}, s.scroll_hitted, s.scrollclue_hitted,
                                       inventory.usingUp(Scroll))
                                  .reward(object(Lighter, s.obj4Num));
    const Content sleepers = lying({"wheel2Num", Wheel, s.wheel2Num});
    // Five dials with one face each make the single answer 4, 6, 7, 9, 2, which counts only after
    // the paper has been looked at. The open lock sets number_hitted, without which the hall's
    // keypad refuses its code.
    const Content symbolLock =
        faceLock({{4}, {6}, {7}, {9}, {2}}, s.paper_hitted, s.paperclue_hitted, inventory.usingUp(Paper))
            .sets(s.number_hitted)
            .reward(object(Rope, s.obj5Num))
            .reward({"wheel3Num", Wheel, s.wheel3Num});

    addRoom({.label = "f1", .left = "main", .right = "f2"},
            {{"mv5", "f12", allOf({s.obj21Num, s.wheel4Num}), mound, "sdoor"},
             {"mv6", "f13", s.obj4Num, gaugeLock},
             {"mv7", "f14", s.wheel2Num, sleepers},
             {"mv8", "f15", allOf({s.obj5Num, s.wheel3Num, s.numberclue_hitted}), symbolLock}});
}

void Quarn6::addJunction() {
    const Content coal = lying(object(Shovel, s.obj6Num));
    const Content ticketMachine = cupboard("door2", s.door2_hitted).reward(object(Ticket, s.obj7Num));
    // The labels mirror the three ant rows of the drop table, which wait on "a1", "a3" and "a5". A
    // return with two ants placed skips to "a5", where the third ant plays "a6" to "a7" and frees
    // the ruler.
    Content antFarm = toolTarget(s.ant1_hit);
    antFarm.skipIf(s.ant2_hit, "a5").animation("a4", "a5");
    antFarm.skipIf(s.ant3_hit, "a7").animation("a6", "a7").reward(object(Scale, s.obj8Num));
    const Content cityLock = faceLock({{8}, {7}, {5}, {3}}, s.cleaner_hitted, s.city_hitted)
                                 .reward({"wheel8Num", Wheel, s.wheel8Num});

    addRoom({.label = "f2", .left = "f6", .right = "f1"}, {{"mv9", "f16", s.obj6Num, coal},
                                                           {"mv10", "f17", s.obj7Num, ticketMachine},
                                                           {"mv11", "f18", s.obj8Num, antFarm, "adoor"},
                                                           {"mv12", "f19", s.wheel8Num, cityLock}});
}

void Quarn6::addSiding() {
    constexpr int kKeyDrawnOut = 29;
    // The drop leaves magnet_hitted alone; the key case sets it at frame 29 and runs this next.
    // That order matters: the magnet's lens depends on the flag, and showLenses would otherwise
    // read it too early. The magnet isn't spent, since it can still be tied to the rope.
    const Action returnMagnet = [this] {
        hand.useCheck(Magnet, /*spent=*/false);
        showLenses();
    };
    // The magnet draws the key out and goes back to the strip, so it is not drawn by the key at rest.
    const Content keyCase = toolTarget(s.magnet_hitted)
                                .reward(object(SecondKey, s.obj9Num))
                                .hideIf(s.magnet_hitted, "magnet")
                                .passing(kKeyDrawnOut)
                                .sets(s.magnet_hitted)
                                .run(returnMagnet);
    const Action freeRuler = [this] {
        inventory.showLook(Scale);
        showLenses();
    };
    // Opens only once the ruler's matches and the shed's board are both seen; a mark for each shows which.
    const std::vector<Condition> crateClues{s.stick_hitted, s.letter_hitted};
    // One list serves both the lock and its marks, so they can't disagree. Faces 4, 3, 3, 4 don't
    // open it while only one of the clues has been seen.
    const Content stickLock = faceLock({{4}, {3}, {3}, {4}}, allOf(crateClues), s.stickclue_hitted, freeRuler)
                                  .reward(object(Paper, s.obj10Num))
                                  .clueMarks(crateClues)
                                  .passing("a1")
                                  .clueMarks(crateClues);
    const Content chest = toolTarget(s.key1_hitted).reward(object(Cleaner, s.obj11Num));

    addRoom({.label = "f3", .right = "f4", .content = Content().child("wdoor", wheelCar())},
            {{"mv13", "f20", s.obj9Num, keyCase, "mdoor"},
             {"mv14", "f21", s.obj10Num, stickLock},
             {"mv15", "f22", s.obj11Num, chest, "kdoor"}});
}

void Quarn6::addSteps() {
    // The smoke drives the ants out of their stump.
    const Action countAnt = [this] { ++s.antTakeCount.value; };
    // The two conditions are opposites, so either the feelers or the swarm shows. The ants are
    // inside the swarm, so none can be taken before the fire.
    const Content stump =
        Content()
            .hideIf(s.fire_hitted, "feelers")
            .hideIf(unless(s.fire_hitted), "swarm")
            .reward({.clip = "swarm.ant1Num", .item = Ants, .taken = s.ant1Num, .also = countAnt})
            .reward({.clip = "swarm.ant2Num", .item = Ants, .taken = s.ant2Num, .also = countAnt})
            .reward({.clip = "swarm.ant3Num", .item = Ants, .taken = s.ant3Num, .also = countAnt});
    // Before the fire there is nothing to take. After it, ants ever taken are counted rather than
    // ants held: with two taken and placed in the farm none is held, yet the third must still be
    // reachable.
    const Condition noAntsOut = [this] { return !s.fire_hitted || s.antTakeCount.value >= 3; };
    const Content room = Content().hideIf(unless(s.fire_hitted), "firelight");

    addRoom({.label = "f4", .left = "f3", .right = "main", .up = "f5", .content = room},
            {{"mv16", "f23", s.fire_hitted, toolTarget(s.fire_hitted), "fdoor"},
             {"mv17", "f24", noAntsOut, stump}});
}

void Quarn6::addHall() {
    // The ticket's examine view sets ticket_hitted, so typing TCT before looking at it opens
    // nothing. Solving the lock uses the ticket up.
    const Opening ticketShown = opening(s.ticket_hitted, s.ticketclue_hitted, inventory.usingUp(Ticket));
    const Content letterLock =
        letterFields(s.ticketclue_hitted, "TCT", ticketShown).reward(object(Scroll, s.obj12Num));
    const Content officeDoor =
        keypad(s.numberclue_hitted, "32192", opening(s.number_hitted, s.numberclue_hitted))
            .hotspot("door", kOffice);
    // The skip comes before the play: horn_hitted stays set, so without the skip a return would
    // run the animation again. The colours count as seen only at the animation's end.
    const Content lamps = Content()
                              .skipIf(s.color_hitted, "a3")
                              .playIf(s.horn_hitted, "a2")
                              .animation("a2", "a3")
                              .sets(s.color_hitted);
    // The same target takes two items in turn: the bottle on "a1", then the cleaner on "a3", where
    // the sign rests once sprayed.
    const Content sign = toolTarget(s.bottle_hitted).skipIf(s.cleaner_hitted, "a5").animation("a4", "a5");
    const Content room = Content().run([this](Game&, Clip& hall) {
        if (s.numberclue_hitted) hall[kOfficeDoor].arm(Event::Click, [this] { door_fun(); });
    });

    // "f25" holds only a clue: opening it sets stamp_hitted for the shed's stamp lock. It isn't
    // done until that lock is solved, so the clue can be looked up again.
    addRoom({.label = "f5", .right = "f4", .content = room},
            {{"mv18", "f25", s.stampclue_hitted, Content().sets(s.stamp_hitted)},
             {"mv19", "f26", s.obj12Num, letterLock},
             {kOfficeDoor, "f27", s.numberclue_hitted, officeDoor},
             {"mv21", "f28", s.obj13Num, lying(object(Hook, s.obj13Num))},
             {"mv22", "f29", s.horn_hitted, hornBoard(), "odoor"},
             {"mv23", kLamps, s.colorclue_hitted, lamps},
             {"mv24", "f31", s.city_hitted, sign, "tdoor"}});
}

void Quarn6::door_fun() { stepTo(kOffice); }

void Quarn6::addShed() {
    const Content stampLock = faceLock({{3}, {5}, {7}, {9}}, s.stamp_hitted, s.stampclue_hitted)
                                  .reward({"horn2Num", Horn, s.horn2Num});
    const Content well =
        toolTarget(s.magnetrope_hitted).reward(withMagnet({"wheel6Num", Wheel, s.wheel6Num}));
    // The numbers count from 1, for "num1"; the eight presses use button 1 three times, and 5 and
    // 6 never. The clue is set by opening "f37" in the office.
    const Content lineLock = Content()
                                 .skipIf(s.lineclue_hitted, "a3")
                                 .order({.buttons = numbered("num", 8),
                                         .sequence = {1, 4, 3, 7, 1, 8, 2, 1},
                                         .opening = opening(s.line_hitted, s.lineclue_hitted),
                                         .event = Event::Click})
                                 .animation("a2", "a3")
                                 .reward({"wheel7Num", Wheel, s.wheel7Num});

    addRoom({.label = "f6", .right = "f2"},
            {{"mv25", "f32", s.horn2Num, stampLock},
             {"mv26", "f33", s.stickclue_hitted, Content().sets(s.letter_hitted)},
             {"mv27", "f34", s.wheel6Num, well, "rdoor"},
             {"mv28", "f35", s.wheel7Num, lineLock}});
}

void Quarn6::addOffice() {
    const Content safe =
        turningPieces(s.rotation_hitted, opening({}, s.rotation_hitted)).reward(object(FirstKey, s.obj14Num));
    // line_hitted is set ahead of the lock, so merely opening the close-up gives the shed's clue;
    // placed after the lock, it would wait for the lock to open.
    const Content colourLock = Content()
                                   .sets(s.line_hitted)
                                   .followedBy(faceLock({{4}, {6}, {2}}, s.color_hitted, s.colorclue_hitted))
                                   .reward(object(Knife, s.obj16Num));
    // Two steps bar the horn. The door plays "front" and rests on "a1", the frame on which the
    // drop table lets the hooked rod work, so the rod does nothing at a shut door. With
    // door3_hitted set, a return starts at "a1".
    const Content stove =
        Content()
            .door({.clip = "door3", .opens = s.door3_hitted, .leadsTo = "a1", .plays = "front"})
            .animation("front", "a1")
            .followedBy(toolTarget(s.rod_hitted))
            .reward({"horn4Num", Horn, s.horn4Num});
    const Content hamper = toolTarget(s.knife_hitted).reward(object(Bottle, s.obj17Num));

    // "f37" also holds the clue to the shed's line lock, so taking the knife alone doesn't finish
    // it.
    addRoom({.label = kOffice, .right = "f5"},
            {{"mv29", "f36", s.obj14Num, safe},
             {"mv30", "f37", allOf({s.lineclue_hitted, s.obj16Num}), colourLock},
             {"mv31", "f38", s.horn4Num, stove, "hdoor"},
             {"mv32", "f39", s.obj17Num, hamper, "kdoor"}});
}

}  // namespace brastovine
