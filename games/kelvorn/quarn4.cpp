/*
 * Sets the whole game up when it is constructed: the constructor fills in `description` and then
 * adds the rooms. Little happens at that time beyond storing data and callbacks; the callbacks run
 * during play and work on the saved state through `s`. The magnet and the crowbar tie the parts
 * together: the stack pop-ups here and the rewards in the rooms call the same return methods,
 * whose marks keep a tool from coming back twice from one use.
 */
#include "games/kelvorn/quarn4.h"

#include "games/kelvorn/kelvorn.h"

namespace kelvorn {

launcher::GameSlot slot() { return slotFor<Quarn4, MyVar4>("Kelvorn"); }

Quarn4::Quarn4(const launcher::Host& host, MyVar4& state) : Game(host, "kelvorn/game", state), s(state) {
    // Detector has the highest id, 26, and the ids run from 1 without a gap, so it also gives
    // their number. An item added behind it must take its place here.
    description.total = Detector;
    description.escaped = s.ropeanchor_hitted;
    description.pauses = true;
    description.navigation = {.step = 20ms, .stepLocks = true};
    description.scroller = {.step = 350, .upperBound = -2050, .lowerBound = 45};
    description.hooks = {
        .settle = [this] { settle(); },
        .dragStarted =
            [this](Item item) {
                if (item == Detector) switchDetectorOn();
            },
        .dragEnded =
            [this](Item item) {
                if (item == Detector) switchDetectorOff();
            },
    };
    // The first three each assign a member of the description as a whole, so anything put there
    // earlier would be lost. describeDetector() appends to its lists instead.
    describeHandling();
    describeStacks();
    describeExamineViews();
    describeDrops();
    describeDetector();

    addForum();
    addShaft();
    addRotunda();
    addKelpGrove();
    addTheatre();
    addGarden();
    addGrotto();
}

void Quarn4::describeHandling() {
    constexpr Point kTopSlot{80, 73};
    const Flight straight{{.duration = 200ms, .to = kTopSlot}};
    description.handling = {
        .takePiece = Event::Down,
        .flight = {{.duration = 400ms, .to = Point{450, 217}, .scale = 3},
                   {.duration = 200ms, .scale = 1},
                   {.duration = 200ms, .to = kTopSlot, .ease = Ease::SineIn}},
        .specialFlights = {{MagnetBack1, straight},
                           {MagnetBack2, straight},
                           {MagnetBack3, straight},
                           {CrowbarBack, straight}},
        .pressSound = true,
        .takesPieceAtPress = true,
        .returnFlight = 300ms,
        .missDebounce = 100ms,
        .target = "box1",
        .zone = "mchit1",
    };
}

/// A further piece pops up. The tool that may have uncovered it comes back as the piece is taken, and flies
/// in after the pop-up.
void Quarn4::describeStacks() {
    const auto popUp = [this](Item item, const Flags& toolUses, Item (Quarn4::*toolReturn)()) {
        return [=, this] {
            // The uses are looked up when the piece is taken, not when the table is built. The
            // tool is marked and held before the pop-up starts, and flies in 700ms later.
            const Item tool = toolUses.any() ? (this->*toolReturn)() : 0;
            const Flights::PopUp how{
                .at = {470, 230}, .legs = {{.duration = 500ms, .scale = 3}, {.duration = 200ms, .scale = 1}}};
            // The early return matters for 0, which is no item's id and so has no icon to hide.
            flights.popUp(item, how, [=, this] {
                if (tool == 0) return;
                // Its icon has a slot since the landing; it shows when the tool's own flight lands there.
                inventory.icon(tool).visible = false;
                flyIn(tool);
            });
        };
    };
    const Flags crowbarUses{s.crowbar1_hitted, s.crowbar2_hitted};
    description.stacks = {
        {Stick, &s.StickCount, popUp(Stick, crowbarUses, &Quarn4::CrowbarFun)},
        {Round, &s.RoundCount, popUp(Round, {s.magnet1_hitted, s.magnet2_hitted}, &Quarn4::MagnetFun)},
        {Shell, &s.ShellCount, popUp(Shell, crowbarUses, &Quarn4::CrowbarFun)},
    };
}

void Quarn4::describeExamineViews() {
    // The examined item and the one dropped on it become a third, which replaces it when taken. Until
    // then the icon shows the two joined.
    const auto joining = [this](Item examined, Frame view, Flag& joined, const char* clip, Item made,
                                Flag& taken) {
        // The joined look lasts from the drop, which sets `joined`, until the new item is taken.
        // The frames 2 and 4 passed below must match the `view` of the HammerStick and Rope rules
        // in the drop table.
        return ExamineView{
            .item = examined,
            .view = view,
            .clip = "box1",
            .content = toolTarget(joined).reveals(examined).reward(
                {.clip = clip, .item = made, .taken = taken, .also = inventory.usingUp(examined)}),
            .revealed = allOf({joined, unless(taken)})};
    };
    // Reading the scroll does not use it up. ScrollClue is one of the five clues of the seahorse
    // lock, and solving that lock takes the scroll away.
    const Content scroll = Content()
                               .door({.clip = "open7door", .opens = s.open7, .leadsTo = 2})
                               .at(2)
                               .sets(s.ScrollClue)
                               .reveals(Scroll);

    description.examining = {
        .openAt = Point{523, 233},
        .views = {joining(HammerHead, 2, s.hammerstick_hitted, "hammer", Hammer, s.hammerNum),
                  {Scroll, 3, "scroll", scroll, {}, s.open7},
                  joining(Anchor, 4, s.rope_hitted, "ropeanchor", RopeAnchor, s.ropeanchorNum)},
    };
}

}  // namespace kelvorn
