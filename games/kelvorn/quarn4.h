#pragma once

#include "engine/game.h"
#include "games/kelvorn/state.h"

namespace kelvorn {

using namespace engine;

/// Kelvorn: a sunlit reef of seven rooms in a row, and the way up from it.
class Quarn4 : public Game {
public:
    Quarn4(const launcher::Host& host, MyVar4& state);

private:
    // quarn4.cpp
    void describeHandling();
    void describeStacks();
    void describeExamineViews();

    // rooms.cpp
    void addForum();
    void addShaft();
    void addRotunda();
    void addKelpGrove();
    void addTheatre();
    void addGarden();
    void addGrotto();

    // drops.cpp
    void describeDrops();
    /// The slots of the four slot targets, which the drop table fills and their contents show.
    std::vector<Slot> fishSlots() const;
    std::vector<Slot> roundSlots() const;
    std::vector<Slot> stickSlots() const;
    std::vector<Slot> shellSlots() const;
    void BrushFun();
    void KnifeFun();
    void HookstickFun();
    Item MagnetFun();
    Item CrowbarFun();
    Item hold(Item item);
    void flyIn(Item item);
    bool magnetSpent() const;
    bool crowbarOut() const;
    bool magnetOut(const Flag& used, const Flag& back) const;
    void settle();

    // detector.cpp
    void describeDetector();
    void switchDetectorOn();
    void EnterFun();
    void switchDetectorOff();

    MyVar4& s;
    display::Timer sweep_{};
};

}  // namespace kelvorn
