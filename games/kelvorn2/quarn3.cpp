/*
 * Builds the game's description in the constructor from the flags of the saved state, and installs
 * hooks that run later, during play. The describe functions fill in handling, stacks, examine
 * views and drops, and the add functions then supply the rooms with their spots. The hooks save on
 * a pickup, run the fish watch during a drag, and keep the zoom record and the shrine lights in
 * step with the open spot.
 */
#include "games/kelvorn2/quarn3.h"

#include "games/kelvorn2/kelvorn2.h"

namespace kelvorn2 {

launcher::GameSlot slot() { return slotFor<Quarn3, MyVar3>("Kelvorn-2"); }

Quarn3::Quarn3(const launcher::Host& host, MyVar3& state) : Game(host, "kelvorn2/game", state), s(state) {
    description.total = Pearl;
    description.escaped = s.done(deed::Escaped);
    description.hooks = {
        .settle = [this] { settleTools(); },
        // The whole record: the held list alone would disagree with the flags after a crash.
        .pickedUp = [this](Item) { saveFun(); },
        .dragStarted =
            [this](Item item) {
                // Even for the scissors, watchFish starts the timer only if the tank's close-up
                // stands on "a3". The end of a drag cancels it whatever the item.
                if (item == Scissors) watchFish();
            },
        .dragEnded = [this](Item) { cancel(fishWatch_); },
        .zoomChanged =
            [this] {
                noteZoom();
                showShrineLights();
            },
    };
    describeHandling();
    describeStacks();
    describeExamineViews();
    describeDrops();

    addCourt();
    addGarden();
    addHall();
    addThroneRoom();
}

void Quarn3::describeHandling() {
    description.handling = showyHandling(50ms);
    description.handling.hidesPointer = true;
}

void Quarn3::describeStacks() {
    description.stacks = {showyStack(*this, Flower, s.flowerCount, s.taken(Flower)),
                          showyStack(*this, Fish, s.fishCount, s.taken(Fish))};
}

void Quarn3::describeExamineViews() {
    // The examined item leaves the strip with the last thing that it yields.
    const auto yielding = [this](Item item, View view, Content content, const std::vector<Item>& yield) {
        return ExamineView{item, view.frame, view.clip,
                           rewards(std::move(content), yield, inventory.usingUp(item))};
    };
    const auto clue = [this](Item item, View view, deed::Number seen) {
        return ExamineView{item, view.frame, view.clip, Content().sets(s.done(seen))};
    };
    // With the iris set, a ruby that is already set leads straight to "a5", past the animation
    // that starts on "a4".
    const Content eye = target(deed::IrisSet).skipIf(s.done(deed::RubySet), "a5").animation("a4", "a5");

    description.examining = {
        .panel = "InWind",
        .closeButton = "Close_btn",
        .ownViewStays = false,
        .views = {yielding(Sack, kSackView, twoUseTarget(deed::SackCut), {Ruby, EyeFrame}),
                  yielding(EyeFrame, kEyeView, eye, {Eye}),
                  yielding(Casket, kCasketView, target(deed::CasketUnlocked), {Bone}),
                  yielding(Bottle, kBottleView, target(deed::BottleUncorked), {IronKey}),
                  clue(Scroll, kScrollView, deed::ScrollSeen), clue(Slate, kSlateView, deed::SlateSeen)},
    };
}

void Quarn3::noteZoom() {
    const auto shown =
        std::ranges::find_if(kRooms, [this](const Room& each) { return currentLabel() == each.label; });
    // The room is known only by the scene's current label, so an unmatched label must stop here,
    // before the end iterator is dereferenced.
    if (shown == kRooms.end()) throw std::logic_error("a spot changed outside the rooms");
    const Room& room = *shown;
    // Only the main range is recorded: the hall stores 15 and 21, although its spots also use 28
    // to 30.
    s.minNum.value = room.main.first;
    s.maxNum.value = room.main.last;
    s.idNum.value = zoom.idNum();
}

}  // namespace kelvorn2
