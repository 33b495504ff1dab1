// The four rooms from left to right, each with its zoom spots.
#include "games/kelvorn2/quarn3.h"

namespace kelvorn2 {
namespace {

/// Something that lies about in a room, outside every spot.
Content lying(const Room& room, const std::string& clip, Item item, Flag& taken) {
    return Content().child(room.container, Content().reward({clip, item, taken}));
}

/// An unlocked door that a tap opens on "a4". It is shut again on the next visit until what lies behind it
/// has served, and from then on it stays open, in the close-up and the room alike.
Content behindDoor(Content unlocked, Condition served) {
    return unlocked.skipIf(std::move(served), "a4").door({.clip = "door", .leadsTo = "a4"}).at("a4");
}

/// The light that runs from the fountain or the beacon to the shrine: dark on frame 1, lit on frame 2 once
/// its deed is done.
struct ShrineLight {
    const char* clip;
    deed::Number lit;
};
constexpr std::array kShrineLights{ShrineLight{"fountainLight", deed::FlowersSet},
                                   ShrineLight{"beaconLight", deed::CrystalSet}};
constexpr int kDark = 1;
constexpr int kLit = 2;

/// The lights as the hall's content looks them up.
std::vector<LookedUp> shrineLights() {
    std::vector<LookedUp> lights;
    for (const ShrineLight& light : kShrineLights)
        lights.push_back({std::string(kHall.container) + "." + light.clip, {kDark, kLit}});
    return lights;
}

}  // namespace

void Quarn3::addCourt() {
    Content eyeDoor = target(deed::EyeSet);
    eyeDoor.door({.clip = "door", .opens = s.done(deed::EyeDoorOpened), .leadsTo = "a4"});
    eyeDoor.at("a4").skipIf(s.done(deed::BellHung), "a6").animation("a5", "a6");
    const Content tank = target(deed::TankOpened)
                             .looksUp(fishOnGuard())
                             .skipIf(s.done(deed::PearlCutFree), "a5")
                             .animation("a4", "a5");

    addRoom({.label = kCourt.label,
             .right = kGarden.label,
             .content = lying(kCourt, "fish2Num", Fish, s.fish2Num),
             .spots = {
                 giving(spot::Net, twoUseTarget(deed::NetCut), {Corkscrew}),
                 giving(spot::EyeDoor, eyeDoor, {Coin, Weight}),
                 zoomSpot(spot::NumberLock, numberLock()),
                 giving(spot::Armoury, target(deed::CogSet), {Shield3, Shield4}),
                 giving(spot::Cupboard, behindDoor(target(deed::CupboardUnlocked), s.taken(Nautilus)),
                        {Nautilus}),
                 zoomSpot(spot::Mural, target(deed::MuralWiped)),
                 zoomSpot(spot::Clock, turningDials()),
                 giving(spot::Bust, target(deed::BustMasked), {Scroll}),
                 giving(spot::Tank, tank, {Pearl}),
             }});
}

void Quarn3::addGarden() {
    // The clam has no content of its own: the crown lies on the spot's close-up frame.
    Spot clam = zoomSpot(spot::Clam, {});
    clam.content =
        rewards(Content().at(1).hideIf(s.taken(Crown), "mirror.object13").at(2), {Crown}, finish(spot::Clam));

    const Action checkChest = [this] {
        if (s.taken(Bottle) && s.flower1Num) s.finished(spot::StarChest).set();
    };
    const Content starChest =
        rewards(target(deed::StarfishSet), {Bottle}, checkChest)
            .reward({.clip = "flower1Num", .item = Flower, .taken = s.flower1Num, .also = checkChest});
    const Content creatureLock = Content().dialLock(
        s.done(deed::CreaturesSolved),
        tiles({5, 6, 2, 1, 3, 4}, deed::MuralWiped, deed::CreaturesSolved, spot::Mural), "a3");
    const Content skyLock = tileLock({4, 5, 3, 2}, deed::ClockSeen, deed::SkySolved, spot::Clock);

    addRoom({.label = kGarden.label,
             .left = kCourt.label,
             .right = kHall.label,
             .content = lying(kGarden, "fish3Num", Fish, s.fish3Num),
             .spots = {
                 giving(spot::Well, target(deed::WellWound), {Sack}),
                 clam,
                 giving(spot::Hound, twoUseTarget(deed::HoundTempted), {Wrench}),
                 zoomSpot(spot::StarChest, starChest),
                 zoomSpot(spot::Plaster, twoUseTarget(deed::PlasterSmashed)),
                 giving(spot::Mound, target(deed::MoundDug), {Casket, Crystal}),
                 giving(spot::CreatureLock, creatureLock, {DoorRing, Iris}),
                 giving(spot::Scales, target(deed::ScalesTipped), {Shield2}),
                 giving(spot::ButtonLock, buttonLock(), {Chalice}),
                 giving(spot::SkyLock, skyLock, {Scissors}),
             }});
}

void Quarn3::addHall() {
    const Content fountain = Content().slots(flowerSlots());
    const Content fishPanel = Content().slots(fishSlots()).followedBy(target(deed::FishesSet));
    const Content beacon = Content().skipIf(s.done(deed::CrystalSet), "a2").at("a2");
    // The number lock shows the suit lock's answer only once, so from then on the shrine shows it too.
    const Content shrine = behindDoor(target(deed::MoonSet), s.done(deed::ShrineSeen))
                               .sets(s.done(deed::ShrineSeen))
                               .hideIf(unless(s.done(deed::NumbersSolved)), "suits");
    const Content gemLock = tileLock({3, 4, 2}, deed::PlasterSmashed, deed::GemsSolved, spot::Plaster);

    addRoom({.label = kHall.label,
             .left = kGarden.label,
             .right = kThroneRoom.label,
             .content = lying(kHall, "fish4Num", Fish, s.fish4Num).looksUp(shrineLights()),
             .spots = {
                 zoomSpot(spot::Fountain, fountain),
                 giving(spot::GemLock, gemLock, {Knife}),
                 zoomSpot(spot::Beacon, beacon),
                 zoomSpot(spot::MoonShrine, shrine),
                 giving(spot::Jar, twoUseTarget(deed::JarSmashed), {Sponge, Shield1}),
                 giving(spot::Octopus, target(deed::OctopusGone), {Shovel, Crank, Stone}),
                 giving(spot::SkullChest, twoUseTarget(deed::BonesCrossed), {Seahorse}),
                 giving(spot::FishPanel, fishPanel, {Hourglass}),
                 zoomSpot(spot::Gate, gate()),
                 giving(spot::Sideboard, target(deed::ChaliceSet), {Slate}),
             }});
}

void Quarn3::addThroneRoom() {
    const auto piece = [this](const char* clip, Item stack, Flag& taken, spot::Number from) {
        return Reward{.clip = clip, .item = stack, .taken = taken, .also = finish(from)};
    };
    const Content glassCase = behindDoor(target(deed::NautilusSet), s.flower2Num)
                                  .reward(piece("flower2Num", Flower, s.flower2Num, spot::GlassCase));
    const Content suitLock = tileLock({1, 2, 4, 3}, deed::NumbersSolved, deed::SuitsSolved, spot::MoonShrine)
                                 .reward(piece("fish1Num", Fish, s.fish1Num, spot::SuitLock));
    const Content trophy = Content().slots(shieldSlots()).followedBy(target(deed::ShieldsHung));

    Content treasury = Content().skipIf(s.done(deed::RingHung), "a2");
    treasury.at("a2").door(
        {.clip = "door", .opens = s.done(deed::TreasuryOpened), .leadsTo = "a4", .plays = "a3"});
    treasury.animation("a3", "a4").skipIf(s.done(deed::CoinPaid), "a6").animation("a5", "a6");

    addRoom({.label = kThroneRoom.label,
             .left = kHall.label,
             .content = lying(kThroneRoom, "object12", HeartKey, s.taken(HeartKey)),
             .spots = {
                 zoomSpot(spot::GlassCase, glassCase),
                 giving(spot::Grate, target(deed::GrateUnbolted), {Bell}),
                 giving(spot::King, target(deed::KingCrowned), {Trident}),
                 giving(spot::Treasury, treasury, {Cog, Moon}),
                 giving(spot::Trophy, trophy, {Starfish}),
                 zoomSpot(spot::SuitLock, suitLock),
                 zoomSpot(spot::TiedMask, tiedMask()),
                 giving(spot::StoneBoard, stoneBoard(), {Helm}),
             }});
}

/// The mask comes with the scissors that cut it free. They share one flight, and so one save.
Content Quarn3::tiedMask() {
    const Frame maskTaken = "a4";
    const Action takeMask = [this, maskTaken] {
        s.finished(spot::TiedMask).set();
        inventory.hold(Mask);
        scene()[contentOf(spot::TiedMask)].gotoAndStop(maskTaken);
    };
    return target(deed::MaskCutFree)
        .skipIf(s.taken(Mask), maskTaken)
        .reward({.clip = "object38", .item = Scissors, .taken = s.taken(Mask), .also = takeMask});
}

void Quarn3::unbarShrineIfLit() {
    if (s.done(deed::FlowersSet) && s.done(deed::CrystalSet)) s.finished(spot::MoonShrine).clear();
}

/// Light runs from the fountain and the beacon to the shrine; each draws back half of its bars.
void Quarn3::showShrineLights() {
    Clip* hall = scene().find(kHall.container);
    if (!hall) return;
    for (const ShrineLight& light : kShrineLights)
        (*hall)[light.clip].gotoAndStop(s.done(light.lit) ? kLit : kDark);
}

}  // namespace kelvorn2
