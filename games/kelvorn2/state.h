#pragma once

#include "engine/state.h"
#include "games/kelvorn2/numbers.h"

namespace kelvorn2 {

/// Kelvorn 2's progress, in the order of its record's keys.
struct MyVar3 : engine::MyVarCommon {
    using SpotFlags = engine::NumberedFlags<engine::TextFlag, 38>;
    using ItemFlags = engine::NumberedFlags<engine::Mark, 46>;
    using DeedFlags = engine::NumberedFlags<engine::Mark, 64>;

    MyVar3() : MyVarCommon("Kelvorn2") { savesClueArr = false; }

    SAVED(engine::Handle, MClip, TempMClip, ZoomClip, objectTakeClip);
    // The room's main range of spots, and the depth that the open spot had. Nothing reads them back.
    SAVED(engine::Count, minNum, maxNum, idNum);

    SAVED(SpotFlags, CompleteArr);
    SAVED(ItemFlags, objectTakeArr);
    SAVED(DeedFlags, HitProcessArr);

    // The stacks: which pieces have been taken, and how many are held.
    SAVED(engine::Mark, flower1Num, flower2Num);
    SAVED(engine::Count, flowerCount, fishCount);
    SAVED(engine::Mark, fish1Num, fish2Num, fish3Num, fish4Num);

    /// A finished spot no longer opens.
    engine::Flag& finished(spot::Number number) const { return CompleteArr[number]; }
    /// A tool's flag is clear again while it is at work; a stack's is set while it is held.
    engine::Flag& taken(int item) const { return objectTakeArr[item]; }
    engine::Flag& done(deed::Number number) const { return HitProcessArr[number]; }

    void reset_fun() override {
        MyVarCommon::reset_fun();
        finished(spot::MoonShrine).set();  // Barred, until the fountain and the beacon shine.
    }
};

}  // namespace kelvorn2
