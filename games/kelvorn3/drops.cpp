// The drop table, slot targets included, and the three tools that serve more than once.
#include "games/kelvorn3/quarn2.h"

namespace kelvorn3 {
namespace {

/// A place where items are dropped. Its rules start out as the commonest: the item is used up by a
/// content that waits on frame 1, and that then plays on.
struct Place {
    std::string scene;
    int view = 0;
    std::string target;

    DropRule takes(Item item, Flags sets, Frame stage = 1, Frame plays = 2) const {
        return {.items = {item},
                .scene = scene,
                .view = view,
                .target = target,
                .stage = std::move(stage),
                .sets = std::move(sets),
                .plays = std::move(plays),
                .debounce = kDebounce};
    }

    /// The item stays held, and the content's animation decides: see toolUse.
    DropRule borrows(Item item, Flags sets, Frame stage = 1, Frame plays = 2) const {
        DropRule rule = takes(item, std::move(sets), std::move(stage), std::move(plays));
        rule.outcome = Outcome::defer;
        return rule;
    }
};

Place spot(const Room& room, int number) { return {room.label, 0, room.content(number)}; }

Place view(Views frame) { return {"", frame, "ff"}; }

/// A board whose sockets show behind its cover, and that plays on once all are filled.
SlotTarget board(const Room& room, int number, std::vector<Slot> slots, Flag& full) {
    return {.scene = room.label,
            .target = room.content(number),
            .stage = Sockets,
            .slots = std::move(slots),
            .full = full,
            .plays = Filled,
            .debounce = kDebounce};
}

}  // namespace

std::vector<Slot> Quarn2::conchSlots() const {
    return {{"b1", Conch1, s.chank_hitted1},
            {"b2", Conch2, s.chank_hitted2},
            {"b3", Conch3, s.chank_hitted3},
            {"b4", Conch4, s.chank_hitted4},
            {"b5", Conch5, s.chank_hitted5}};
}

std::vector<Slot> Quarn2::pearlSlots() const {
    return {{"b1", Pearl, s.pearl_hitted1},
            {"b2", Pearl, s.pearl_hitted2},
            {"b3", Pearl, s.pearl_hitted3},
            {"b4", Pearl, s.pearl_hitted4}};
}

std::vector<Slot> Quarn2::shellSlots() const {
    return {{"b1", Shell, s.shell_hitted1},
            {"b2", Shell, s.shell_hitted2},
            {"b3", Shell, s.shell_hitted3},
            {"b4", Shell, s.shell_hitted4}};
}

void Quarn2::describeDrops() {
    // Room by room from bow to hold, then the examine views, the bolts and the slot targets: a drop goes to
    // the first row that takes it.
    std::vector<DropRow> rows{
        spot(kBow, 1).takes(Gloves, s.gloves_hitted),
        spot(kBow, 4).takes(Scissors, s.scissor_hitted),
        spot(kBow, 4).borrows(Lens, {}, "s1", "s2"),
        spot(kBow, 5).takes(Needle, s.needle_hitted),

        spot(kDeck, 1).takes(Pin, s.pin_hitted),
        spot(kDeck, 2).takes(GasCanister, s.gas_hitted),
        spot(kDeck, 3).takes(Handle, s.handle_hitted),
        spot(kDeck, 4).takes(Saw, s.saw_hitted),
        spot(kDeck, 7).borrows(Knife, s.knife_hitted2),

        spot(kCabin, 4).takes(Rod, s.rod_hitted),
        spot(kCabin, 6).takes(Brush, s.brush_hitted),
        spot(kCabin, 7).takes(Bottle, s.bottle_hitted),
        spot(kCabin, 8).borrows(Knife, s.knife_hitted),

        spot(kHold, 4).takes(AnchorWithChain, s.anchain_hitted),
        spot(kHold, 5).takes(Key, s.key_hitted, "s1", "s2"),
        spot(kHold, 6).takes(Detector, s.detector_hitted),
        spot(kHold, 6).takes(Crab, s.crab_hitted, "s1", "s2"),
        spot(kHold, 7).takes(Stick, s.stick_hitted),
        spot(kHold, 8).takes(Coral, s.coral_hitted),
        spot(kHold, 9).takes(Fish, s.fish_hitted),

        view(MaskView).borrows(Knife, s.knife_hitted1),
        view(AnchorView).takes(Chain, s.chain_hitted),
    };

    // The first bolt that is still in takes the spanner, wherever on the plate that lands.
    int number = 0;
    for (Flag* undone : bolts()) {
        DropRule rule = spot(kCabin, 2).borrows(Spanner, *undone);
        rule.plays.reset();
        rule.also = [this, bolt = boltClip(++number)](Clip& plate) {
            s.all_spanner_hitted.set(spent(Spanner));
            plate[bolt].gotoAndPlay(2);
        };
        rows.emplace_back(std::move(rule));
    }

    rows.emplace_back(SlotTarget{.view = HolderView,
                                 .target = "ff",
                                 .stage = 1,
                                 .slots = shellSlots(),
                                 .full = s.all_shell_hitted,
                                 .plays = kHolderFull,
                                 .debounce = kDebounce});
    rows.emplace_back(board(kCabin, 5, conchSlots(), s.all_chank_hitted));
    rows.emplace_back(board(kHold, 2, pearlSlots(), s.all_pearl_hitted));
    setDropTable(std::move(rows));
}

std::array<Flag*, 4> Quarn2::bolts() const {
    return {&s.spanner_hitted1, &s.spanner_hitted2, &s.spanner_hitted3, &s.spanner_hitted4};
}

bool Quarn2::spent(Item tool) const {
    if (tool == Knife) return s.knife_hitted && s.knife_hitted1 && s.knife_hitted2;
    if (tool == Spanner) return std::ranges::all_of(bolts(), [](const Flag* out) { return bool(*out); });
    return bool(s.lens_used);
}

/// The animation of a borrowed tool. The tool leaves the strip as its last use starts, and flies back
/// at the end of any other. Further steps belong to `rest`.
Content Quarn2::toolUse(Item tool, int from, int rest) {
    Content use = Content().animation(from, rest);
    use.passing(from).run([this, tool] {
        if (spent(tool)) inventory.useUp(tool);
    });
    use.passing(rest - 1).run([this, tool] { hand.useCheck(tool, spent(tool)); });
    return use.passing(rest);
}

/// A target that borrows a tool once.
Content Quarn2::borrowing(Item tool, const Flag& done, int rest) {
    return Content().skipIf(done, rest).followedBy(toolUse(tool, 2, rest));
}

}  // namespace kelvorn3
