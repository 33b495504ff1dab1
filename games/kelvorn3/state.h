#pragma once

#include "engine/state.h"

namespace kelvorn3 {

using engine::Count;
using engine::Flag;

enum Items {
    Gloves = 1,
    Scissors = 2,
    Key = 3,
    Lens = 4,
    Needle = 5,
    Shell = 6,
    Detector = 7,
    Stick = 8,
    Knife = 9,
    Coral = 10,
    Handle = 11,
    Conch1 = 12,
    Conch2 = 13,
    Conch3 = 14,
    Conch4 = 15,
    Conch5 = 16,
    Bottle = 17,
    Mask = 18,
    GasCanister = 19,
    Chain = 20,
    Rod = 21,
    Pin = 22,
    Spanner = 23,
    Fish = 24,
    ShellHolder = 25,
    Pearl = 26,
    Saw = 27,
    Anchor = 28,
    AnchorWithChain = 29,
    Brush = 30,
    Crab = 31,
};

/// Kelvorn 3's progress, in the order of its record's keys. `_hitted` means that an item has been used
/// on its target, `_seen` that a clue has been seen, and `_used` that a dial lock is solved.
struct MyVar2 : engine::MyVarCommon {
    MyVar2() : MyVarCommon("Kelvorn3") {}

    SAVED(Flag, gloves_hitted, key_taken, num_1947_seen, num_1947_used, spanner_taken, scissor_hitted);
    SAVED(Flag, lens_hitted);  // Never set: the lens can be used again and again.
    SAVED(Flag, lens_seen, lens_used, detector_taken, stick_taken, stick_hitted, knife_taken);
    SAVED(Flag, needle_taken, needle_hitted, shell_taken1);
    SAVED(Flag, num_seen);      // The year on the bell, one of the text lock's two clues.
    SAVED(Flag, knife_hitted);  // On the coral's ropes.
    SAVED(Flag, coral_taken, coral_hitted, handle_taken, handle_hitted, text_seen, text_used, mask_taken);
    SAVED(Flag, fish_clicked);  // The flatfish has left the scissors.
    SAVED(Flag, scissor_taken);

    // A chank is a conch; `chank_solved` is the swap puzzle.
    SAVED(Flag, chank_taken1, chank_taken2, chank_taken3, chank_taken4, chank_taken5);
    SAVED(Flag, chank_hitted1, chank_hitted2, chank_hitted3, chank_hitted4, chank_hitted5);
    SAVED(Flag, all_chank_hitted, chank_solved);

    SAVED(Flag, bottle_taken, bottle_hitted, bottle_clicked, wood_seen, wood_used);
    SAVED(Flag, knife_hitted1);  // On the mask.
    SAVED(Flag, gas_taken, gas_hitted, shell_taken2, chain_taken, rod_taken, rod_hitted);
    SAVED(Flag, pin_taken, pin_hitted, lens_taken, order_seen);
    SAVED(Flag, knife_hitted2);  // On the cargo net.
    SAVED(Flag, shell_taken3);
    SAVED(Flag, spanner_hitted1, spanner_hitted2, spanner_hitted3, spanner_hitted4, all_spanner_hitted);
    SAVED(Flag, gloves_taken, fish_taken, fish_hitted, shell_taken4);

    SAVED(Flag, shell_hitted1, shell_hitted2, shell_hitted3, shell_hitted4, all_shell_hitted);
    SAVED(Flag, any_shell_hitted);  // The shell holder has been granted as an item.
    SAVED(Flag, pearl_taken1, pearl_taken2, pearl_taken3, pearl_taken4);
    SAVED(Flag, shell_clicked1, shell_clicked2, shell_clicked3, shell_clicked4);
    SAVED(Flag, pearl_hitted1, pearl_hitted2, pearl_hitted3, pearl_hitted4, all_pearl_hitted);

    SAVED(Flag, saw_taken, saw_hitted, anchor_taken, chain_hitted);
    SAVED(Flag, anchain_taken, anchain_hitted);  // The anchor with its chain.
    SAVED(Flag, detector_hitted, brush_taken, brush_hitted, crab_taken, crab_hitted);
    SAVED(Flag, gate_clicked, key_hitted);

    SAVED(Count, shellCount, pearlCount);         // Pieces held.
    SAVED(Count, shellNum, dollCount, netCount);  // Part of the record, but never changed.
};

}  // namespace kelvorn3
