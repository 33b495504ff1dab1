#pragma once

#include "engine/state.h"

namespace kelvorn {

using engine::Count;
using engine::Flag;
using engine::Mark;

/// A tool that a drop uses up comes back under another id.
enum Items {
    Brush = 1,
    HookStick = 2,
    HammerStick = 3,
    Shovel = 4,
    Stick = 5,
    Magnet = 6,
    Fish1 = 7,
    HookStickBack = 8,
    MagnetBack1 = 9,
    MagnetBack2 = 10,
    Round = 11,
    MagnetBack3 = 12,
    Knife = 13,
    Shell = 14,
    HammerHead = 15,
    Hammer = 16,
    Fish2 = 17,
    Fish3 = 18,
    Crowbar = 19,
    CrowbarBack = 20,
    Scroll = 21,
    Fish4 = 22,
    Rope = 23,
    Anchor = 24,
    RopeAnchor = 25,
    Detector = 26,
};

/// Kelvorn's progress, in the order of its record's keys.
struct MyVar4 : engine::MyVarCommon {
    MyVar4() : MyVarCommon("dkpjnknr") {}

    // Taken. `hammerfix` is the hammer head and `machine` the detector. magnet1Num to magnet3Num and
    // crowbarsNum mark that the tool has come back from that use.
    SAVED(Mark, brush1Num, hookstickNum, hammerstickNum, hammerfixNum, shovelNum, magnetNum, magnet1Num,
          magnet2Num, magnet3Num, fish1Num, fish2Num, fish3Num, fish4Num, knifeNum, hammerNum, crowbarNum,
          crowbarsNum, scroll1Num, ropeNum, anchorNum, ropeanchorNum, machineNum);

    // The stacks: pieces held, and which have been taken.
    SAVED(Count, StickCount);
    SAVED(Mark, stick1Num, stick2Num, stick3Num, stick4Num);
    SAVED(Count, RoundCount);
    SAVED(Mark, round1Num, round2Num, round3Num);
    SAVED(Count, ShellCount);
    SAVED(Mark, shell1Num, shell2Num, shell3Num, shell4Num);

    // Clues seen and locks solved. The seahorse lock's solved flag is ScrollDone.
    SAVED(Flag, ArrowClue, ArrowDone, FishClue, FishDone, HorseClue1, HorseClue2, HorseClue3, HorseClue4,
          ScrollClue, ScrollDone, BubbleClue, BubbleDone);

    // The detector is sweeping; it has found the diamond.
    SAVED(Flag, EnterDone, DiamondFind);

    // Doors opened. One with an underscore is a lock's inner door; open7 is the scroll's seal.
    SAVED(Flag, open1, open2, open_2, open3, open4, open5, open_5, open6, open7, open8, open_8, open9, open_9,
          open10);

    // Items used and slots filled. A plural means that the slot target is full.
    SAVED(Flag, shovel_hitted, brush1_hitted, brush2_hitted, hookstick1_hitted, hookstick2_hitted,
          magnet1_hitted, magnet2_hitted, magnet3_hitted, knife1_hitted, knife2_hitted);
    SAVED(Flag, round1_hitted, round2_hitted, round3_hitted, Rounds_hitted);
    SAVED(Flag, hammerstick_hitted, hammer_hitted, crowbar1_hitted, crowbar2_hitted);
    SAVED(Flag, shell1_hitted, shell2_hitted, shell3_hitted, shell4_hitted, Shells_hitted);
    SAVED(Flag, stick1_hitted, stick2_hitted, stick3_hitted, stick4_hitted, Sticks_hitted);
    SAVED(Flag, rope_hitted, fish1_hitted, fish2_hitted, fish3_hitted, fish4_hitted, Fishes_hitted);
    SAVED(Flag, ropeanchor_hitted);
};

}  // namespace kelvorn
