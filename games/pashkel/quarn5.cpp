/*
 * Builds the game's description out of the saved state. The constructor fills in the general
 * settings, handling, stacks, examine views and drops, and then adds the four rooms. The flags in
 * the state tie these together: the same flag that a view's content sets also tells its icon what
 * to show. spot() and opening() give zoom spots and lock openings their common form.
 */
#include "games/pashkel/quarn5.h"

#include "games/pashkel/pashkel.h"
#include "games/pashkel/spots.h"

namespace pashkel {

launcher::GameSlot slot() { return slotFor<Quarn5, MyVar5>("Pashkel"); }

Quarn5::Quarn5(const launcher::Host& host, MyVar5& state) : Game(host, "pashkel/game", state), s(state) {
    description.total = Key;
    description.escaped = s.key_hitted;
    description.pauses = true;
    description.scroller = {.step = 347, .upperBound = -1300, .lowerBound = 20};
    description.hooks.zoomChanged = [this] { hideIdleCloseUp(); };
    describeHandling();
    describeStacks();
    describeExamineViews();
    describeDrops();

    addHall();
    addGate();
    addGarden();
    addCove();
}

void Quarn5::describeHandling() {
    description.handling = showyHandling(100ms);
    // Set after the line above, which replaces the whole of `handling`.
    description.handling.hidesPointer = true;
}

void Quarn5::describeStacks() {
    description.stacks = {showyStack(*this, Doll, s.dollCount, s.obj5Num),
                          showyStack(*this, Shell, s.shellCount, s.obj12Num)};
}

/// Each view is a scene. None is a continue point: a continue lands in the room that it was opened from.
void Quarn5::describeExamineViews() {
    // Assigned whole before the first view is added; doing it later would drop the views pushed
    // below.
    description.examining = {.panel = "", .closeButton = "Close_btn"};
    // Each icon shows, once the view has shown it, what the view has to show.
    const auto view = [this](Item item, const char* label, const Flag& shown, Content content) {
        // One call makes two entries, joined by the label: the item's view and the scene that it
        // opens.
        description.examining.views.push_back({.item = item, .view = label, .revealed = shown});
        description.scenes.push_back({.label = label, .content = std::move(content), .continuePoint = false});
    };
    const Content box =
        toolTarget(s.blade_hitted)
            .reveals(Box)
            .reward({.clip = "object4", .item = Ball, .taken = s.obj4Num, .also = inventory.usingUp(Box)});
    // The door leads to frame 2, and only there is the paper revealed.
    const Content paper =
        Content().door({.clip = "paper", .opens = s.paper_hitted, .leadsTo = 2}).at(2).reveals(Paper);

    view(Box, "f4", s.blade_hitted, Content().child("bdoor", box));
    view(Paper, "f5", s.paper_hitted, Content().child("dd", paper));
    view(Tablet, "f6", s.num_hitted, Content().child("dd", cupboard("num", s.num_hitted).reveals(Tablet)));
    view(Scroll, "f7", s.scroll_hitted,
         Content().child("dd", cupboard("scroll", s.scroll_hitted).reveals(Scroll)));
    // This view and the next have no lock or door; their content sets the flag itself.
    view(Card, "f8", s.position_hitted, Content().sets(s.position_hitted).reveals(Card));
    view(FishCard, "f9", s.fish_hitted, Content().sets(s.fish_hitted).reveals(FishCard));
}

Spot Quarn5::spot(Spots number, const std::string& container, Content content) const {
    // For DollShelf, which is 2, the clip is the container's "mv2" and the finished flag is
    // CompleteArr[2].
    return {number, container + ".mv" + std::to_string(number), s.CompleteArr[number], std::move(content)};
}

Opening Quarn5::opening(Condition clue, Flags sets, std::optional<Item> usesUp) {
    // "a3" is only the default animation: orderLock() replaces it with "a2".
    Opening opens{.clue = std::move(clue), .sets = std::move(sets), .after = kPause, .plays = "a3"};
    if (usesUp) opens.also = inventory.usingUp(*usesUp);
    return opens;
}

}  // namespace pashkel
