#pragma once

#include "engine/state.h"

namespace brastovine {

using engine::Count;
using engine::Flag;
using engine::Mark;

enum Items {
    Wheel = 1,
    Horn = 2,
    Magnet = 3,
    Lighter = 4,
    Rope = 5,
    Shovel = 6,
    Ticket = 7,
    Scale = 8,      ///< A ruler.
    SecondKey = 9,  ///< Of the platform gate; it is found before the first.
    Paper = 10,
    Cleaner = 11,
    Scroll = 12,
    Hook = 13,
    FirstKey = 14,
    Ants = 15,
    Knife = 16,
    Bottle = 17,
    LitLighter = 18,
    HookedRod = 19,
    MagnetOnRope = 20,
    Rod = 21,
};

/// Brastovine's progress, in the order of its record's keys.
struct MyVar6 : engine::MyVarCommon {
    MyVar6() : MyVarCommon("brastovine") {}

    // The item of that id has been taken. For a stack (1, 2 and 15): its icon is in the strip.
    SAVED(Mark, obj1Num, obj2Num, obj3Num, obj4Num, obj5Num, obj6Num, obj7Num, obj8Num, obj9Num, obj10Num,
          obj11Num, obj12Num, obj13Num, obj14Num, obj15Num, obj16Num, obj17Num, obj18Num, obj19Num, obj20Num,
          obj21Num);

    // The stacks: which pieces have been taken, how many are held, and how many ants were ever taken.
    SAVED(Mark, wheel1Num, wheel2Num, wheel3Num, wheel4Num, wheel5Num, wheel6Num, wheel7Num, wheel8Num);
    SAVED(Mark, horn1Num, horn2Num, horn3Num, horn4Num, ant1Num, ant2Num, ant3Num);
    SAVED(Count, wheelCount, hornCount, antCount, antTakeCount);

    // Doors opened, and keys used.
    SAVED(Flag, door1_hitted, door2_hitted, door3_hitted, key1_hitted, key2_hitted);

    // In pairs: a clue has been seen, and the lock that it serves is solved.
    SAVED(Flag, ticket_hitted, ticketclue_hitted, scroll_hitted, scrollclue_hitted, stick_hitted,
          stickclue_hitted, paper_hitted, paperclue_hitted, number_hitted, numberclue_hitted, stamp_hitted,
          stampclue_hitted, color_hitted, colorclue_hitted, line_hitted, lineclue_hitted);

    // Items used. letter_hitted is the stick lock's second clue, and horn_hitted all four horns.
    SAVED(Flag, lighter_hitted, fire_hitted, letter_hitted, rope_hitted, magnet_hitted, shovel_hitted,
          scale_hitted, hook_hitted, magnetrope_hitted, rod_hitted, horn_hitted, knife_hitted);

    // The turning pieces are solved; the sign is sprayed, then wiped; the lock that asks its name is solved.
    SAVED(Flag, rotation_hitted, bottle_hitted, cleaner_hitted, city_hitted);

    // The car has all its wheels; it has been started.
    SAVED(Flag, wheel_hitted, enter_hitted);

    // Slots filled.
    SAVED(Flag, ant1_hit, ant2_hit, ant3_hit, horn1_hit, horn2_hit, horn3_hit, horn4_hit);
    SAVED(Flag, wheel1_hit, wheel2_hit, wheel3_hit, wheel4_hit, wheel5_hit, wheel6_hit, wheel7_hit,
          wheel8_hit);
};

}  // namespace brastovine
