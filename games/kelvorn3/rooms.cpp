// The four rooms from left to right. Each lists what lies about, and then its spots from m1 on: when
// each is finished, its close-up, and when the room shows its later looks.
#include "games/kelvorn3/quarn2.h"

namespace kelvorn3 {
namespace {

// The frames on which animations come to rest, where a label does not serve.
constexpr int kBubbleBurst = 89;
constexpr int kLensLaid = 18;
// toolUse() acts one frame earlier, on 247, where the lens flies back unless lens_used is set.
constexpr int kLensLifted = 248;
constexpr int kCaseOpen = 17;
constexpr int kCageAloft = 29;
constexpr int kNetCut = 21;
constexpr int kCrateOpen = 31;
constexpr int kCoralFree = 23;
constexpr int kFlatfishGone = 20;
// A number is needed because the hook acts on the frame before this one, 62, which a label could
// not express.
constexpr int kAnchorDown = 63;

/// Behind a beam and a cover, three wheels with a button above and below each.
Content woodLock(MyVar2& s) {
    // The names in `forward` and `back` are clips, while `plays` names a frame, so s3 stands for a
    // button in one place and for the start of the opening in the other.
    const DialLock wheels{.dials = numbered("d", 3),
                          .answers = {{7, 5, 9}},
                          .opening = {.clue = s.wood_seen, .sets = s.wood_used, .plays = "s3"},
                          .forward = numbered("s", 3),
                          .back = numbered("f", 3),
                          .backFrom = {{1, 5}, {2, 2}}};
    // The saw's drop plays on to s1, where the cover waits. Behind it s2 holds the wheels, and
    // solving them plays s3 to s4. Once wood_used is set, a visit starts on s4, past all of this.
    Content lock = Content().skipIf(s.wood_used, "s4").followedBy(target(s.saw_hitted));
    return lock.door(cover("s2")).at("s2").dialLock(s.wood_used, wheels, "s4");
}

/// It takes the bottle, and a tap then draws the cork.
Content bottleStand(MyVar2& s) {
    // The later state is tested first. Once the cork is drawn both flags are set, and testing
    // bottle_hitted first would stop on frame 2 and ask for the tap again.
    Content stand = Content().skipIf(s.bottle_clicked, "s1").skipIf(s.bottle_hitted, 2);
    stand.at(2).door({.clip = "w1", .opens = s.bottle_clicked, .leadsTo = "s1", .plays = 3});
    // The clue to the deck's locker counts as seen on s1, after the cork has been drawn, and not
    // when the bottle is placed.
    return stand.animation(3, "s1").sets(s.wood_seen);
}

}  // namespace

void Quarn2::addBow() {
    const Content urchins = target(s.gloves_hitted).reward({"sk", Key, s.key_taken});
    // Opening this close-up is enough to set num_seen. Its spot finishes with text_used instead,
    // so the clue stays readable until the cabin's bureau, which needs it, is solved.
    const Content bell = Content().sets(s.num_seen);
    // The clue is set by the plaque in the cabin, two rooms further on.
    const Content safe =
        coveredLock({2, 10, 5, 8}, s.num_1947_seen, s.num_1947_used).reward({"sk", Spanner, s.spanner_taken});
    // Once read, the specimens stay enlarged.
    const Content specimens = target(s.scissor_hitted)
                                  .skipIf(s.lens_seen, kLensLifted)
                                  .followedBy(toolUse(Lens, kLensLaid, kLensLifted))
                                  .passing(kLensLaid)
                                  .sets(s.lens_seen);
    const Content bubble = target(s.needle_hitted, kBubbleBurst).reward({"pt1", Shell, s.shell_taken1});

    // A spot's position in this list is its number in the scene and in the drop table. The
    // specimens must come fourth, because describeDrops() sends the scissors and the lens to the
    // bow's spot 4.
    Scene room = sceneOf(kBow,
                         {{"sk", Conch1, s.chank_taken1},
                          {"sk1", Conch2, s.chank_taken2},
                          {"sk2", Fish, s.fish_taken},
                          {"sk3", Crab, s.crab_taken}},
                         {{s.key_taken, urchins, {s.gloves_hitted}},
                          {s.text_used, bell},
                          {s.spanner_taken, safe, {s.num_1947_used}},
                          {s.lens_used, specimens, {s.scissor_hitted}},
                          {s.shell_taken1, bubble, {s.needle_hitted}}});
    // Arrows are set one way at a time; addDeck() sets the one that leads back here.
    room.right = kDeck.label;
    addRoom(std::move(room));
}

void Quarn2::addDeck() {
    const Content pinCase = target(s.pin_hitted, kCaseOpen).reward({"sk", Lens, s.lens_taken});
    const Content liftBag = target(s.gas_hitted, kCageAloft).reward({"pt2", Shell, s.shell_taken2});
    const Content shutter = target(s.handle_hitted).sets(s.text_seen);
    const Content locker = woodLock(s).reward({"sk", Anchor, s.anchor_taken});
    const Content capstan = Content().reward({"sk", Chain, s.chain_taken});
    // The specimens set lens_seen and the cabin's painting sets order_seen; the lock waits for
    // both. Solving it takes the lens from the strip, and its flag, lens_used, is also what
    // spent(Lens) reads.
    const Content chest =
        coveredLock({1, 6, 2, 9}, {s.lens_seen, s.order_seen}, s.lens_used, inventory.usingUp(Lens))
            .reward({"sk", Detector, s.detector_taken});
    // The knife serves here, on the mask and on the coral, in no fixed order. It leaves the strip
    // when the last of the three uses starts; after an earlier one it flies back, here on frame
    // 20.
    const Content net = borrowing(Knife, s.knife_hitted2, kNetCut).reward({"pt3", Shell, s.shell_taken3});

    // Later looks count from frame 3: the locker's spot shows frame 3 once saw_hitted is set, and
    // frame 4 once wood_used is set too.
    Scene room = sceneOf(
        kDeck,
        {{"sk", Needle, s.needle_taken}, {"sk2", Conch3, s.chank_taken3}, {"sk1", Conch4, s.chank_taken4}},
        {{s.lens_taken, pinCase, {s.pin_hitted}},
         {s.shell_taken2, liftBag, {s.gas_hitted}},
         {s.text_used, shutter, {s.handle_hitted}},
         {s.anchor_taken, locker, {s.saw_hitted, s.wood_used}},
         {s.chain_taken, capstan, {s.chain_taken}},
         {s.detector_taken, chest, {s.lens_used}},
         {s.shell_taken3, net, {s.knife_hitted2}}});
    room.left = kBow.label;
    room.right = kCabin.label;
    addRoom(std::move(room));
}

void Quarn2::addCabin() {
    const Content painting = Content().sets(s.order_seen);
    // The clues lie in two rooms: the deck's shutter sets text_seen and the bow's bell sets
    // num_seen.
    const Content bureau =
        coveredLock({1, 8, 6, 6}, {s.text_seen, s.num_seen}, s.text_used).reward({"sk", Mask, s.mask_taken});
    const Content crate = target(s.rod_hitted, kCrateOpen).reward({"sk", Pin, s.pin_taken});
    const Content plaque = target(s.brush_hitted).sets(s.num_1947_seen);
    const Content coral = borrowing(Knife, s.knife_hitted, kCoralFree).reward({"sk", Coral, s.coral_taken});

    // The bolt plate has to stay second, since kBoltPlate is the path of the cabin's spot 2 and
    // the spanner's drop rules use the same number.
    Scene room = sceneOf(kCabin, {{"sk", Stick, s.stick_taken}, {"sk1", Conch5, s.chank_taken5}},
                         {{s.lens_used, painting},
                          {s.gloves_taken, boltPlate(), {s.all_spanner_hitted}},
                          {s.mask_taken, bureau, {s.text_used}},
                          {s.pin_taken, crate, {s.rod_hitted}},
                          {s.bottle_taken, conchCabinet(), {s.chank_solved}},
                          {s.num_1947_used, plaque, {s.brush_hitted}},
                          {s.wood_used, bottleStand(s), {s.bottle_hitted}},
                          {s.coral_taken, coral}});
    room.left = kDeck.label;
    room.right = kHold.label;
    addRoom(std::move(room));
    // The bolts open the plate from the scene; see boltPlate().
    description.sceneClips.push_back({kCabin.label, kBoltPlate.c_str()});
}

void Quarn2::addHold() {
    // No item is needed here: a tap on w1 sets fish_clicked and plays frames 2 to 20, where the
    // scissors can be taken.
    const Content flatfish =
        Content()
            .door({.clip = "w1", .opens = s.fish_clicked, .leadsTo = kFlatfishGone, .plays = 2})
            .animation(2, kFlatfishGone)
            .reward({"sk", Scissors, s.scissor_taken});

    // The hook lifts the rack's grating, and the rod can be taken at either. So the hook's close-up
    // changes the rack's look in the room.
    const LookedUp rackLooks{.path = kHold.spot(3), .frames = {FirstLook, LaterLook}};
    // The path is captured by value, because the action runs after addHold() has returned and
    // rackLooks is gone. The clip is looked up anew on each run.
    const auto showRack = [this, rack = rackLooks.path](Looks look) {
        return [this, rack, look] { scene()[rack].gotoAndStop(look); };
    };
    // Nothing can be done here on frame 1; it is the flag of the hook that moves the rack on to
    // s1.
    const Content rack = Content().skipIf(s.anchain_hitted, "s1").at("s1").reward({"sk", Rod, s.rod_taken});
    // Both rewards share rod_taken, so the rod is given once. The hook's spot is finished as soon
    // as the anchor hangs, while the rack's waits for rod_taken, so a rod left at the hook can
    // still be taken there.
    const Content hook =
        target(s.anchain_hitted)
            .reward({.clip = "sk", .item = Rod, .taken = s.rod_taken, .also = showRack(FirstLook)})
            .passing(kAnchorDown - 1)
            .run(showRack(LaterLook));

    // Two items are needed in turn. The detector is accepted on frame 1 and plays on to s1; the
    // crab is accepted on s1 and plays s2 to s3. Their drop rules differ in stage, which keeps
    // this order.
    const Content sand = Content()
                             .skipIf(s.crab_hitted, "s3")
                             .followedBy(target(s.detector_hitted))
                             .animation("s2", "s3")
                             .reward({"sk", Brush, s.brush_taken});
    const Content pipe = target(s.stick_hitted).reward({"sk", Knife, s.knife_taken});
    const Content octopus = target(s.coral_hitted).reward({"sk", Handle, s.handle_taken});
    const Content moray = target(s.fish_hitted).reward({"pt4", Shell, s.shell_taken4});

    // The drop table relies on this order as well: spots 4 and 6 to 9 are the hook, the sand, the
    // pipe, the octopus and the moray.
    Scene room = sceneOf(kHold, {},
                         {{s.scissor_taken, flatfish, {s.fish_clicked}},
                          {s.saw_taken, pearlBoard(), {s.all_pearl_hitted}},
                          {s.rod_taken, rack, {s.anchain_hitted}},
                          {s.anchain_hitted, hook, {s.anchain_hitted}},
                          {{}, exitGate(), {s.gate_clicked}},
                          {s.brush_taken, sand, {s.detector_hitted, s.crab_hitted}},
                          {s.knife_taken, pipe, {s.stick_hitted}},
                          {s.handle_taken, octopus, {s.coral_hitted}},
                          {s.shell_taken4, moray, {s.fish_hitted}}});
    room.content.looksUp({rackLooks});
    room.left = kCabin.label;
    addRoom(std::move(room));
}

}  // namespace kelvorn3
