#pragma once

#include "engine/state.h"

namespace mirrowdale {

using engine::Count;
using engine::Flag;
using engine::Mark;

/// Each pot hides a green shell. The basket, tortoise, coconut, casket and censer each hold a yellow one.
enum Items {
    Horn1 = 1,
    Horn2 = 2,
    Horn3 = 3,
    Horn4 = 4,
    Pot1 = 5,
    Pot2 = 6,
    Pot3 = 7,
    Pot4 = 8,
    Pot5 = 9,
    Hammer = 10,
    Basket = 11,
    Eye = 12,
    Tablet = 13,
    Tortoise = 14,
    GreenShell = 15,
    Coconut = 16,
    Diamond = 17,
    TilePaper = 18,
    StickPaper = 19,
    Shovel = 20,
    Casket = 21,
    Censer = 22,
    YellowShell = 23,
    Key1 = 24,
    Key2 = 25,
    Box = 26,
};

/// Mirrowdale's progress, in the order of its record's keys.
struct MyVar1 : engine::MyVarCommon {
    MyVar1() : MyVarCommon("Mirrowdale") {}

    // The examine view on the panel's frame k + 1 has been opened. Nothing depends on it.
    SAVED(Mark, iduse1, iduse2, iduse3, iduse4, iduse5, iduse6, iduse7, iduse8, iduse9, iduse10, iduse11,
          iduse12, iduse13, iduse14);

    // Item k has been taken. obj12Num is the frog's eye; obj15Num and obj23Num mean any shell of that colour.
    SAVED(Mark, obj1Num, obj2Num, obj3Num, obj4Num, obj5Num, obj6Num, obj7Num, obj8Num, obj9Num, obj10Num,
          obj11Num, obj12Num, obj13Num, obj14Num, obj15Num, obj16Num, obj17Num, obj18Num, obj19Num, obj20Num,
          obj21Num, obj22Num, obj23Num, obj24Num, obj25Num, obj26Num);

    // Clues seen: the tablet, then the four waystones.
    SAVED(Mark, Clue1, Clue2, Clue3, Clue4, Clue5);

    // Pieces taken: five green shells, five yellow ones, and the nest's eye.
    SAVED(Mark, shell1Num, shell2Num, shell3Num, shell4Num, shell5Num, shell6Num, shell7Num, shell8Num,
          shell9Num, shell10Num, obj12Taken);
    // Pieces held: eyes, green shells, yellow shells.
    SAVED(Count, stextCount, shellCount, shelltxtCount);

    // The eye door's sockets, and the door itself.
    SAVED(Flag, eye1_hit, eye2_hit, eye_hit);
    // clue1_hit: the nine-dial lock is solved. The others are only part of the format.
    SAVED(Flag, clue1_hit, clue2_hit, clue3_hit, clue4_hit, clue5_hit);
    // The slots of the green and the yellow chest.
    SAVED(Flag, gshell1_hit, gshell2_hit, gshell3_hit, gshell4_hit, gshell5_hit);
    SAVED(Flag, yshell1_hit, yshell2_hit, yshell3_hit, yshell4_hit, yshell5_hit);
    // Pots broken, and shells uncovered.
    SAVED(Flag, pot1_hitted, pot2_hitted, pot3_hitted, pot4_hitted, pot5_hitted);
    SAVED(Flag, shel1_hitted, shel2_hitted, shel3_hitted, shel4_hitted, shel5_hitted, shel6_hitted,
          shel7_hitted, shel8_hitted, shel9_hitted, shel10_hitted);

    // Targets opened, locks solved and papers unfolded. `multicolors` is the 25 tiles, `door` the first
    // step through the open maze door, `key1` the key door and `key2` the final box.
    SAVED(Flag, stone_hitted, number_hitted, leaf_hitted, diamond_hitted, paper1_hitted, paper2_hitted);
    SAVED(Flag, horn1_hitted, horn2_hitted, horn3_hitted, horn4_hitted, horns_hitted);
    SAVED(Flag, multicolors_hitted, shovel_hitted, colorstick_hitted);
    SAVED(Flag, maze_hitted, mazedoor_hitted, door_hitted, key1_hitted, key2_hitted);
};

}  // namespace mirrowdale
