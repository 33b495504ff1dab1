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

/// The magnifier on an examinable item's icon.
std::string lensOf(Item item) {
    return std::string(engine::chrome::kStrip) + "." + engine::chrome::icon(item) + ".lens";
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

    const Content stick = glance("stick", Scale, s.stick_hitted);
    const Content paper = glance("paper", Paper, s.paper_hitted);

    // An icon shows what its view has done, until what was made of it is taken or its clue has served.
    const auto until = [](const Flag& worked, const Flag& served) { return allOf({worked, unless(served)}); };
    description.examining = {
        .openAt = Point{465, 240},
        .views = {{Lighter, LighterView, "box", lighter, {}, until(s.lighter_hitted, s.obj18Num)},
                  {Scroll, ScrollView, "box", scroll, {}, until(s.scroll_hitted, s.scrollclue_hitted)},
                  {Rod, RodView, "box", rod, {}, until(s.hook_hitted, s.obj19Num)},
                  {Scale, ScaleView, "box", stick, unless(s.stickclue_hitted),
                   until(s.stick_hitted, s.stickclue_hitted)},
                  {Paper, PaperView, "box", paper, {}, until(s.paper_hitted, s.paperclue_hitted)},
                  {Magnet, MagnetView, "box", magnet, s.magnet_hitted, until(s.rope_hitted, s.obj20Num)},
                  {Ticket, TicketView, "box", Content().sets(s.ticket_hitted)}},
    };
    for (const ExamineView& view : description.examining.views)
        description.timelineClips.push_back({.path = lensOf(view.item)});
}

/// Two items can be examined only for part of the game, and their icons say so only then.
void Quarn6::showLenses() {
    for (const ExamineView& view : description.examining.views) {
        (*this)[lensOf(view.item)].visible = view.when.allows();
    }
}

}  // namespace brastovine
