#pragma once

#include "engine/state.h"

namespace pashkel {

using engine::Count;
using engine::Flag;
using engine::Handle;
using engine::Mark;

enum Items {
    Wheel = 1,
    Blade = 2,
    Box = 3,
    Ball = 4,
    Doll = 5,
    Paper = 6,
    RedDiamond = 7,
    Tablet = 8,
    VioletDiamond = 9,
    GreenDiamond = 10,
    Scroll = 11,
    Shell = 12,
    Card = 13,
    YellowDiamond = 14,
    BlueDiamond = 15,
    Piece1 = 16,
    Piece2 = 17,
    Piece3 = 18,
    Piece4 = 19,
    FishCard = 20,
    Piece5 = 21,
    Piece6 = 22,
    Key = 23,
};

/// The zoom spots, by the number in the name of their clip.
enum Spots {
    WheelSocket = 1,
    DollShelf = 2,
    TabletLock = 3,
    MoonDisc = 4,
    StarShrine = 5,
    RainLock = 6,
    BallLock = 7,
    FishLock = 8,
    RainClue = 9,
    ColourLock = 10,
    PaperLock = 11,
    NumberLock = 12,
    ShellNiche = 13,
    WheelLock = 14,
};

/// Pashkel's progress, in the order of its record's keys.
struct MyVar5 : engine::MyVarCommon {
    MyVar5() : MyVarCommon("Pashkel") {}

    // Part of the record's format; nothing reads them. `f` is one more than the number of spots.
    Count f{WheelLock + 1};
    const bool enrolledF = enrol("f", f);
    SAVED(Handle, g);

    // The spots that are finished, and no longer open.
    using SpotFlags = engine::NumberedFlags<Flag, WheelLock>;
    SAVED(SpotFlags, CompleteArr);

    // Taken, by item id. obj5Num and obj12Num are set only while their stack is held.
    SAVED(Mark, obj1Num, obj2Num, obj3Num, obj4Num, obj5Num, obj6Num, obj7Num, obj8Num, obj9Num, obj10Num,
          obj11Num, obj12Num, obj13Num, obj14Num, obj15Num, obj16Num, obj17Num, obj18Num, obj19Num, obj20Num,
          obj21Num, obj22Num, obj23Num);

    // In pairs: a lock's clue has been earned; the lock is solved. `num` is the tablet and its lock.
    SAVED(Flag, wheel_hitted, wheelclue_hitted, ball_hitted, ballclue_hitted, paper_hitted, paperclue_hitted,
          num_hitted, numclue_hitted, rain_hitted, rainclue_hitted, position_hitted, positionclue_hitted,
          color_hitted, colorclue_hitted, fish_hitted, fishclue_hitted);

    // Other deeds. number_hitted is the number lock solved; nothing uses shape_hitted.
    SAVED(Flag, blade_hitted, number_hitted, shape_hitted, doll_hitted, scroll_hitted, shell_hitted,
          diamond_hitted, piece_hitted, puzzle_hitted, key_hitted);

    // The stacks: which pieces have been taken, and how many are held.
    SAVED(Mark, doll1Num, doll2Num, doll3Num, doll4Num, shell1Num, shell2Num);
    SAVED(Count, dollCount, shellCount);

    // Slots filled.
    SAVED(Flag, doll1_hit, doll2_hit, doll3_hit, doll4_hit, shell1_hit, shell2_hit);
    SAVED(Flag, diamond1_hit, diamond2_hit, diamond3_hit, diamond4_hit, diamond5_hit);
    SAVED(Flag, piece1_hit, piece2_hit, piece3_hit, piece4_hit, piece5_hit, piece6_hit);
};

}  // namespace pashkel
