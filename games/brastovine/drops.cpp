// The drop table, slot targets included, and the two targets whose slots it fills.
#include "games/brastovine/parts.h"
#include "games/brastovine/quarn6.h"

namespace brastovine {
namespace {

/// A slot rests on frame 1 and shows its piece on frame 2.
std::vector<Slot> hornSlots(MyVar6& s) {
    return {{"horn1", Horn, s.horn1_hit, "mchit11"},
            {"horn2", Horn, s.horn2_hit, "mchit11"},
            {"horn3", Horn, s.horn3_hit, "mchit11"},
            {"horn4", Horn, s.horn4_hit, "mchit11"}};
}

std::vector<Slot> wheelSlots(MyVar6& s) {
    return {{"wheel1", Wheel, s.wheel1_hit, "mchit15"}, {"wheel2", Wheel, s.wheel2_hit, "mchit15"},
            {"wheel3", Wheel, s.wheel3_hit, "mchit15"}, {"wheel4", Wheel, s.wheel4_hit, "mchit15"},
            {"wheel5", Wheel, s.wheel5_hit, "mchit15"}, {"wheel6", Wheel, s.wheel6_hit, "mchit15"},
            {"wheel7", Wheel, s.wheel7_hit, "mchit15"}, {"wheel8", Wheel, s.wheel8_hit, "mchit15"}};
}

/// The commonest rule: the item is used up, and after a pause its target plays.
DropRule tool(Item item, const char* scene, const char* target, const char* zone, Flag& used,
              Frame stage = "a1", Frame plays = "a2") {
    return {.items = {item},
            .scene = scene,
            .target = target,
            .zone = zone,
            .stage = std::move(stage),
            .sets = used,
            .plays = std::move(plays),
            .playsAfter = kPause,
            .debounce = 500ms};
}

DropRule piece(Item item, const Count& held, const char* scene, const char* target, const char* zone,
               Flags filled, Frame stage, std::optional<Frame> plays) {
    return {.items = {item},
            .scene = scene,
            .target = target,
            .zone = zone,
            .stage = std::move(stage),
            .when = [&held] { return held.value > 0; },
            .outcome = Outcome::piece,
            .sets = std::move(filled),
            .plays = std::move(plays),
            .debounce = 300ms};
}

}  // namespace

void Quarn6::describeDrops() {
    // The rules that use up a tool, then the ants' stages, the examine views and the magnet, then the two
    // slot targets: a drop goes to the first row that takes it.
    // clang-format off
    setDropTable({
        tool(LitLighter,   "f23",  "fdoor", "mchit1",  s.fire_hitted),
        tool(Shovel,       "f12",  "sdoor", "mchit5",  s.shovel_hitted),
        tool(Scale,        "f11",  "cdoor", "mchit6",  s.scale_hitted),
        tool(FirstKey,     "f22",  "kdoor", "mchit7",  s.key1_hitted),
        tool(MagnetOnRope, "f34",  "rdoor", "mchit9",  s.magnetrope_hitted),
        tool(HookedRod,    "f38",  "hdoor", "mchit10", s.rod_hitted),
        tool(Knife,        "f39",  "kdoor", "mchit12", s.knife_hitted),
        tool(Bottle,       "f31",  "tdoor", "mchit13", s.bottle_hitted),
        tool(Cleaner,      "f31",  "tdoor", "mchit13", s.cleaner_hitted, "a3", "a4"),
        tool(SecondKey,    "main", "ldoor", "mchit14", s.key2_hitted),
        piece(Ants, s.antCount, "f18", "adoor", "mchit2", s.ant1_hit, "a1", "a2"),
        piece(Ants, s.antCount, "f18", "adoor", "mchit2", s.ant2_hit, "a3", "a4"),
        piece(Ants, s.antCount, "f18", "adoor", "mchit2", s.ant3_hit, "a5", "a6"),
        DropRule{.items = {Rope}, .view = MagnetView, .target = "box", .zone = "mchit3", .sets = s.rope_hitted, .debounce = 300ms},
        DropRule{.items = {Hook}, .view = RodView,    .target = "box", .zone = "mchit8", .sets = s.hook_hitted, .playsAfter = kPause, .debounce = 300ms},
        // The magnet stays held, so a save loses nothing: its flag waits for the end of the animation.
        DropRule{.items = {Magnet}, .scene = "f20", .target = "mdoor", .zone = "mchit4", .outcome = Outcome::defer, .playsAfter = kPause, .debounce = 300ms},
        SlotTarget{.scene = "f29", .target = "odoor", .stage = 1, .slots = hornSlots(s), .full = s.horn_hitted, .plays = std::nullopt, .also = [this] { horn_fun(); }, .debounce = 300ms},
        SlotTarget{.scene = "f3",  .target = "wdoor", .stage = 1, .slots = wheelSlots(s), .full = s.wheel_hitted, .also = [this] { wheel_fun(); }, .debounce = 300ms},
    });
    // clang-format on
}

Content Quarn6::hornBoard() { return Content().slots(hornSlots(s)); }

/// The fourth horn lights the lamps above the board.
void Quarn6::horn_fun() {
    inventory.useUp(Horn);
    gotoAndStop(kLamps);
}

Content Quarn6::wheelCar() {
    constexpr int kEndOfRide = 95;
    Content car;
    car.at("a1").skipIf(s.wheel_hitted, "a2").slots(wheelSlots(s));
    car.at("a2").door({.clip = "enter", .opens = s.enter_hitted, .leadsTo = kEndOfRide, .plays = "a3"});
    return car.escape("a3", kEndOfRide);
}

/// The eighth wheel lets the car be boarded.
void Quarn6::wheel_fun() { inventory.useUp(Wheel); }

}  // namespace brastovine
