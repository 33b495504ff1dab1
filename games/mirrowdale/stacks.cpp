// The eyes and the shells. A stack's first piece brings its icon; a further piece flies from its place to
// that icon.
#include "games/mirrowdale/quarn1.h"
#include "games/mirrowdale/targets.h"

namespace mirrowdale {
namespace {

constexpr Time kPieceFlight = 500ms;
constexpr double kIconScale = 0.3;  ///< Of a yellow shell, as it reaches its icon.

Point stagePoint(const Clip& clip) { return clip.toStage().map(Point{}); }

}  // namespace

void Quarn1::describeStacks() {
    const Action furtherEye = [this] { flyToIcon(Eye, std::nullopt, {}); };
    const auto furtherShell = [this](Item item, std::optional<double> shrinksTo) {
        return [this, item, shrinksTo] { flyToIcon(item, shrinksTo, [this] { useUpEmptyHolders(); }); };
    };
    description.stacks = {
        {Eye, &s.stextCount, furtherEye, {}, allOf({s.eye1_hit, s.eye2_hit})},
        {GreenShell, &s.shellCount, furtherShell(GreenShell, std::nullopt), {}, s.gshell5_hit},
        {YellowShell, &s.shelltxtCount, furtherShell(YellowShell, kIconScale), {}, s.yshell5_hit},
    };
}

std::vector<Quarn1::Shell> Quarn1::shells() const {
    // clang-format off
    return {
        {1,  Pot1,     s.iduse2,  &s.pot1_hitted, s.shel1_hitted,  s.shell1Num},
        {2,  Pot2,     s.iduse3,  &s.pot2_hitted, s.shel2_hitted,  s.shell2Num},
        {3,  Pot3,     s.iduse4,  &s.pot3_hitted, s.shel3_hitted,  s.shell3Num},
        {4,  Pot4,     s.iduse5,  &s.pot4_hitted, s.shel4_hitted,  s.shell4Num},
        {5,  Pot5,     s.iduse6,  &s.pot5_hitted, s.shel5_hitted,  s.shell5Num},
        {6,  Basket,   s.iduse7,  nullptr,        s.shel6_hitted,  s.shell6Num},
        {7,  Tortoise, s.iduse8,  nullptr,        s.shel7_hitted,  s.shell7Num},
        {8,  Coconut,  s.iduse9,  nullptr,        s.shel8_hitted,  s.shell8Num},
        {9,  Casket,   s.iduse10, nullptr,        s.shel9_hitted,  s.shell9Num},
        {10, Censer,   s.iduse11, nullptr,        s.shel10_hitted, s.shell10Num},
    };
    // clang-format on
}

Content Quarn1::eyePiece(const std::string& clip, Flag& taken) {
    const Action note = [this, clip] { temp = &scene()[clip]; };
    return offering(1, {.clip = clip, .item = Eye, .taken = taken, .also = note});
}

/// The shell under its cover.
Content Quarn1::shellPiece(const Shell& shell, const std::string& view) {
    const bool green = shell.potBroken != nullptr;
    const std::string number = std::to_string(shell.number);
    const std::string piece = "shell" + number;
    const Action note = [this, green, path = view + "." + piece] {
        (green ? s.obj15Num : s.obj23Num).set();
        temp = &(*examine.panel())[path];
    };
    return Content()
        .door({.clip = "shel" + number, .opens = shell.uncovered})
        .followedBy(offering("a2", {.clip = piece,
                                    .item = green ? GreenShell : YellowShell,
                                    .taken = shell.taken,
                                    .also = note,
                                    .beforeFlight = [this] { useUpEmptyHolders(); }}));
}

/// The drag copy takes the piece's place, over the strip and the panel, and flies to the icon wherever the
/// strip has scrolled it, at its own size unless it shrinks. The piece stays hidden, as its take left it.
void Quarn1::flyToIcon(Item item, std::optional<double> shrinksTo, Action landed) {
    const Leg leg{.duration = kPieceFlight, .to = stagePoint(inventory.icon(item)), .scale = shrinksTo};
    flights.popUp(item, {.at = stagePoint(*temp), .legs = {leg}, .sounds = false}, std::move(landed));
}

void Quarn1::useUpEmptyHolders() {
    for (const Shell& shell : shells()) {
        if (shell.taken) inventory.useUp(shell.holder);
    }
}

}  // namespace mirrowdale
