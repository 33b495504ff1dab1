// The drop table, slot targets included, and what becomes of a tool after a use.
#include <variant>

#include "games/kelvorn2/quarn3.h"

namespace kelvorn2 {
namespace {

struct Tool {
    Item item;
    deed::Number oneUse;
    deed::Number otherUse;
};

constexpr std::array<Tool, 3> kTools{{
    {Knife, deed::NetCut, deed::SackCut},
    {Stone, deed::JarSmashed, deed::PlasterSmashed},
    {Bone, deed::HoundTempted, deed::BonesCrossed},
}};

const Tool* toolOf(Item item) {
    const auto* found = std::ranges::find(kTools, item, &Tool::item);
    return found == kTools.end() ? nullptr : found;
}

/// One line of the table. `rule` holds whatever else is special about it.
struct Drop {
    Item item;
    std::variant<spot::Number, View> on;
    deed::Number sets;
    DropRule rule;
};

/// A numbered slot for each item, with flags from `firstFilled` on.
std::vector<Slot> numbered(const std::string& slotName, const std::vector<Item>& items,
                           deed::Number firstFilled, MyVar3& s) {
    std::vector<Slot> slots;
    for (int index = 0; index < std::ssize(items); ++index) {
        slots.push_back(
            {slotName + std::to_string(index + 1), items[index], s.HitProcessArr[firstFilled + index]});
    }
    return slots;
}

DropRule writtenOut(const Drop& drop, const MyVar3& s) {
    DropRule rule = drop.rule;
    rule.items = {drop.item};
    rule.outcome = toolOf(drop.item) ? Outcome::defer : Outcome::consume;
    rule.sets = s.done(drop.sets);
    if (const View* view = std::get_if<View>(&drop.on)) {
        rule.view = view->frame;
        rule.target = view->clip;
    } else {
        rule.scene = roomOf(std::get<spot::Number>(drop.on)).label;
        rule.target = contentOf(std::get<spot::Number>(drop.on));
    }
    return rule;
}

}  // namespace

Item Quarn3::toolFor(deed::Number use) {
    const auto* found = std::ranges::find_if(
        kTools, [use](const Tool& tool) { return tool.oneUse == use || tool.otherUse == use; });
    if (found == kTools.end()) throw std::logic_error("no tool of two uses has use " + std::to_string(use));
    return found->item;
}

std::vector<Slot> Quarn3::flowerSlots() const {
    return numbered("fan", {Flower, Flower}, deed::FirstFlowerSet, s);
}

std::vector<Slot> Quarn3::fishSlots() const {
    return numbered("fish", {Fish, Fish, Fish, Fish}, deed::FirstFishSet, s);
}

std::vector<Slot> Quarn3::shieldSlots() const {
    return numbered("shield", {Shield1, Shield2, Shield3, Shield4}, deed::FirstShieldHung, s);
}

/// The slots of a spot's content; `rest` says what happens when all are filled.
SlotTarget Quarn3::slotTarget(spot::Number number, std::vector<Slot> slots, SlotTarget rest) const {
    rest.scene = roomOf(number).label;
    rest.target = contentOf(number);
    rest.slots = std::move(slots);
    if (const Stack* stack = inventory.stack(rest.slots.front().item)) {
        // The record goes on counting the piece that filled the last slot, though its icon is gone.
        rest.also = [stack, also = rest.also] {
            stack->counter->value = 1;
            stack->changed(true);
            runHook(also);
        };
    }
    return rest;
}

void Quarn3::describeDrops() {
    const auto lightUp = [this](spot::Number number) {
        return [this, number] {
            s.finished(number).set();
            unbarShrineIfLit();
        };
    };
    const auto lightBeacon = [light = lightUp(spot::Beacon)](Clip&) { light(); };

    // The single drops in the order this table has always kept, then the slot targets room by room: a drop
    // goes to the first row that takes it.
    // clang-format off
    const std::vector<Drop> table{
        {Crown,     spot::King,       deed::KingCrowned},
        {Trident,   spot::Octopus,    deed::OctopusGone},
        {Crank,     spot::Well,       deed::WellWound},
        {Shovel,    spot::Mound,      deed::MoundDug},
        {Crystal,   spot::Beacon,     deed::CrystalSet,     {.also = lightBeacon}},
        {Stone,     spot::Jar,        deed::JarSmashed},
        {Stone,     spot::Plaster,    deed::PlasterSmashed},
        {Knife,     spot::Net,        deed::NetCut},
        {Knife,     kSackView,        deed::SackCut},
        {Sponge,    spot::Mural,      deed::MuralWiped},
        {Iris,      kEyeView,         deed::IrisSet},
        {Ruby,      kEyeView,         deed::RubySet,        {.stage = "a3", .plays = "a4"}},
        {Eye,       spot::EyeDoor,    deed::EyeSet},
        {HeartKey,  kCasketView,      deed::CasketUnlocked},
        {Bone,      spot::Hound,      deed::HoundTempted},
        {Bone,      spot::SkullChest, deed::BonesCrossed},
        {Seahorse,  spot::NumberLock, deed::SeahorseSet},
        {Wrench,    spot::Grate,      deed::GrateUnbolted},
        {Bell,      spot::EyeDoor,    deed::BellHung,       {.stage = "a4", .plays = "a5"}},
        {Weight,    spot::Scales,     deed::ScalesTipped},
        {DoorRing,  spot::Treasury,   deed::RingHung},
        {Coin,      spot::Treasury,   deed::CoinPaid,       {.stage = "a4", .plays = "a5"}},
        {Cog,       spot::Armoury,    deed::CogSet},
        {Starfish,  spot::StarChest,  deed::StarfishSet},
        {Corkscrew, kBottleView,      deed::BottleUncorked},
        {IronKey,   spot::Cupboard,   deed::CupboardUnlocked},
        {Nautilus,  spot::GlassCase,  deed::NautilusSet},
        {Moon,      spot::MoonShrine, deed::MoonSet},
        {Hourglass, spot::Clock,      deed::HourglassSet},
        {Scissors,  spot::TiedMask,   deed::MaskCutFree},
        {Mask,      spot::Bust,       deed::BustMasked},
        {Chalice,   spot::Sideboard,  deed::ChaliceSet},
        {Helm,      spot::Tank,       deed::TankOpened},
        {Scissors,  spot::Tank,       deed::PearlCutFree,   {.stage = "a3", .plays = "a4"}},
        {Pearl,     spot::Gate,       deed::Escaped},
    };
    // clang-format on
    std::vector<DropRow> rows;
    for (const Drop& drop : table) rows.emplace_back(writtenOut(drop, s));
    // The fountain has one frame, and so nothing to play.
    rows.emplace_back(
        slotTarget(spot::Fountain, flowerSlots(),
                   {.full = s.done(deed::FlowersSet), .plays = 1, .also = lightUp(spot::Fountain)}));
    rows.emplace_back(slotTarget(spot::FishPanel, fishSlots(), {.full = s.done(deed::FishesSet)}));
    rows.emplace_back(slotTarget(spot::Trophy, shieldSlots(), {.full = s.done(deed::ShieldsHung)}));
    setDropTable(std::move(rows));
}

bool Quarn3::spent(Item tool) const { return s.done(toolOf(tool)->oneUse) && s.done(toolOf(tool)->otherUse); }

/// A tool that has been at work goes back to the strip after its first use, and away after its second.
void Quarn3::useCheck(Item tool) {
    if (s.taken(tool)) return;
    s.taken(tool).set();
    hand.useCheck(tool, spent(tool));
}

/// A save may have caught a tool at work.
void Quarn3::settleTools() {
    for (const Tool& tool : kTools) {
        if (s.done(tool.oneUse) || s.done(tool.otherUse)) useCheck(tool.item);
    }
}

}  // namespace kelvorn2
