#include "games/kelvorn2/quarn3.h"

#include "games/kelvorn2/kelvorn2.h"

namespace kelvorn2 {
namespace {

constexpr Point kMiddle{400, 240};
constexpr Point kStripMouth{40, 110};

}  // namespace

launcher::GameSlot slot() { return slotFor<Quarn3, MyVar3>("Kelvorn-2"); }

Quarn3::Quarn3(const launcher::Host& host, MyVar3& state) : Game(host, "kelvorn2/game", state), s(state) {
    description.total = Pearl;
    description.hooks = {
        .settle = [this] { settleTools(); },
        // The whole record: the held list alone would disagree with the flags after a crash.
        .pickedUp = [this](Item) { saveFun(); },
        .dragStarted =
            [this](Item item) {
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
    description.handling = {
        .glows = true,
        .flight = {{.duration = 500ms, .to = kMiddle, .scale = 2},
                   {.duration = 300ms, .scale = 1},
                   {.duration = 300ms, .to = kStripMouth, .ease = Ease::SineIn}},
        .hidesPointer = true,
        .returnFlight = 50ms,
    };
}

void Quarn3::describeStacks() {
    const Flights::PopUp popUp{.at = kMiddle,
                               .legs = {{.duration = 500ms, .scale = 2},
                                        {.duration = 500ms, .scale = 1},
                                        {.duration = 100ms, .scale = 0}},
                               .glows = true};
    const auto stack = [&](Item item, Count& counter) {
        const Action furtherPiece = [=, this] {
            saveFun();
            flights.popUp(item, popUp);
        };
        return Stack{item, &counter, furtherPiece, [=, this](bool held) { s.taken(item).set(held); }};
    };
    description.stacks = {stack(Flower, s.flowerCount), stack(Fish, s.fishCount)};
}

void Quarn3::describeExamineViews() {
    // The examined item leaves the strip with the last thing that it yields.
    const auto yielding = [this](Item item, View view, Content content, const std::vector<Item>& yield) {
        return ExamineView{item, view.frame, view.clip,
                           rewards(std::move(content), yield, [=, this] { inventory.useUp(item); })};
    };
    const auto clue = [this](Item item, View view, deed::Number seen) {
        return ExamineView{item, view.frame, view.clip, Content().sets(s.done(seen))};
    };
    const Content eye = target(deed::IrisSet).skipIf(s.done(deed::RubySet), "a5").animation("a4", "a5");

    description.examining = {
        .panel = "InWind",
        .closeButton = "Close_btn",
        .ownViewStays = false,
        .views = {yielding(Sack, kSackView, twoUseTarget(Knife, deed::SackCut), {Ruby, EyeFrame}),
                  yielding(EyeFrame, kEyeView, eye, {Eye}),
                  yielding(Casket, kCasketView, target(deed::CasketUnlocked), {Bone}),
                  yielding(Bottle, kBottleView, target(deed::BottleUncorked), {IronKey}),
                  clue(Scroll, kScrollView, deed::ScrollSeen), clue(Slate, kSlateView, deed::SlateSeen)},
    };
}

void Quarn3::noteZoom() {
    const Room& room = kRooms.at(currentFrame() - launcher::kFirstSceneFrame);
    s.minNum.value = room.main.first;
    s.maxNum.value = room.main.last;
    s.idNum.value = zoom.idNum();
}

}  // namespace kelvorn2
