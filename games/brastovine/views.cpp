// The seven examine views.
#include "games/brastovine/parts.h"
#include "games/brastovine/quarn6.h"

namespace brastovine {
namespace {

// The last frames of the views' animations, on which the icon in the strip changes too.
constexpr int kLighterLit = 34;
constexpr int kScrollUnrolled = 7;
constexpr int kHookFitted = 9;
constexpr int kRopeTied = 2;

/// A clue that one tap shows.
Content glance(const char* detail, Item item, Flag& seen) {
    return Content().door({.clip = detail, .opens = seen, .leadsTo = 2}).at(2).reveals(item);
}

}  // namespace

void Quarn6::describeExamineViews() {
    // What is made of the examined item replaces it when taken.
    const auto making = [this](Item examined, Item made, Flag& taken) {
        return object(made, taken, inventory.usingUp(examined));
    };
    const Content lighter = cupboard("lighter", s.lighter_hitted)
                                .reward(making(Lighter, LitLighter, s.obj18Num))
                                .passing(kLighterLit)
                                .reveals(Lighter);
    const Content scroll = cupboard("scroll", s.scroll_hitted).passing(kScrollUnrolled).reveals(Scroll);
    const Content rod = toolTarget(s.hook_hitted)
                            .reward(making(Rod, HookedRod, s.obj19Num))
                            .passing(kHookFitted)
                            .reveals(Rod);
    const Content magnet = toolTarget(s.rope_hitted)
                               .reward(making(Magnet, MagnetOnRope, s.obj20Num))
                               .passing(kRopeTied)
                               .reveals(Magnet);

    description.examining = {
        .openAt = Point{465, 240},
        .views = {{Lighter, LighterView, "box", lighter},
                  {Scroll, ScrollView, "box", scroll},
                  {Rod, RodView, "box", rod},
                  {Scale, ScaleView, "box", glance("stick", Scale, s.stick_hitted),
                   unless(s.stickclue_hitted)},
                  {Paper, PaperView, "box", glance("paper", Paper, s.paper_hitted)},
                  {Magnet, MagnetView, "box", magnet, s.magnet_hitted},
                  {Ticket, TicketView, "box", Content().sets(s.ticket_hitted)}},
        .closing = [this](int /*view*/) { showRevealedLooks(); },
    };
}

/// The rod is not among them: only its view's animation changes its icon.
void Quarn6::showRevealedLooks() {
    const auto reveal = [this](Item item, const Flag& worked, const Flag& served) {
        if (worked && !served) inventory.reveal(item);
    };
    reveal(Lighter, s.lighter_hitted, s.obj18Num);
    reveal(Scroll, s.scroll_hitted, s.scrollclue_hitted);
    reveal(Scale, s.stick_hitted, s.stickclue_hitted);
    reveal(Paper, s.paper_hitted, s.paperclue_hitted);
    reveal(Magnet, s.rope_hitted, s.obj20Num);
}

/// Two items can be examined only for part of the game, and their icons say so only then.
void Quarn6::showLenses() {
    for (const ExamineView& view : description.examining.views) {
        inventory.icon(view.item)["lens"].visible = view.when.allows();
    }
}

}  // namespace brastovine
