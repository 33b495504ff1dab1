// The examine panel: the mask, the anchor, and the holder in which shells give pearls.
#include "games/kelvorn3/quarn2.h"

namespace kelvorn3 {
namespace {

constexpr int kMaskCut = 29;

bool anyShellPlaced(const MyVar2& s) {
    return s.shell_hitted1 || s.shell_hitted2 || s.shell_hitted3 || s.shell_hitted4;
}

bool allPearlsTaken(const MyVar2& s) {
    return s.pearl_taken1 && s.pearl_taken2 && s.pearl_taken3 && s.pearl_taken4;
}

}  // namespace

void Quarn2::describeExamineViews() {
    describeHolderIcon();
    const auto inPlaceOf = [this](Item examined, Item made, Flag& taken) {
        return Reward{.clip = "sk", .item = made, .taken = taken, .also = inventory.usingUp(examined)};
    };
    const Content mask =
        borrowing(Knife, s.knife_hitted1, kMaskCut).reward(inPlaceOf(Mask, GasCanister, s.gas_taken));
    const Content anchor = target(s.chain_hitted).reward(inPlaceOf(Anchor, AnchorWithChain, s.anchain_taken));
    const Content holder = shellHolder();
    // Until the holder is an item of its own, the shells lead to it.
    const auto shellsLeadToHolder = [this] { return examine.view() == 0 && !anyShellPlaced(s); };

    description.examining = {
        .openAt = Point{600, 180},
        .views = {{Mask, MaskView, "ff", mask},
                  {Shell, HolderView, "ff", holder, shellsLeadToHolder},
                  {ShellHolder, HolderView, "ff", holder},
                  {Anchor, AnchorView, "ff", anchor}},
        .closing =
            [this](int view) {
                if (view == HolderView) grantShellHolder();
            },
    };
}

Content Quarn2::shellHolder() {
    const auto pearlShell = [this](Flag& opened, const char* pearl, Flag& taken) {
        const Action useUpHolder = [this] {
            if (allPearlsTaken(s)) inventory.useUp(ShellHolder);
        };
        return Content()
            .door({.clip = "w1", .opens = opened, .leadsTo = 2})
            .at(2)
            .reward({.clip = pearl, .item = Pearl, .taken = taken, .also = useUpHolder});
    };
    return Content()
        .slots(shellSlots())
        .skipIf(s.all_shell_hitted, kHolderFull)
        .at(kHolderFull)
        .child("shell1", pearlShell(s.shell_clicked1, "pt1", s.pearl_taken1))
        .child("shell2", pearlShell(s.shell_clicked2, "pt2", s.pearl_taken2))
        .child("shell3", pearlShell(s.shell_clicked3, "pt3", s.pearl_taken3))
        .child("shell4", pearlShell(s.shell_clicked4, "pt4", s.pearl_taken4));
}

/// Once it has a shell in it, and for as long as it has a pearl to give, the holder is an item.
void Quarn2::grantShellHolder() {
    StarVis1();
    if (!anyShellPlaced(s) || s.any_shell_hitted || allPearlsTaken(s)) return;
    s.any_shell_hitted.set();
    inventory.subtakeInv(ShellHolder);
}

/// The holder's icon shows the shells in it, each by a mark, and itself full once all are.
void Quarn2::StarVis1() {
    Clip& picture = (*this)[holderPicture()];
    picture.gotoAndStop(s.all_shell_hitted ? kHolderFull : kHolderEmpty);
    for (const Slot& slot : shellSlots()) {
        Clip& mark = picture[slot.clip];
        mark.visible = slot.filled.any();
        mark.gotoAndStop(mark.visible ? kShellMarked : kShellUnmarked);
    }
}

std::string Quarn2::holderPicture() {
    return std::string(engine::chrome::kStrip) + "." + engine::chrome::icon(ShellHolder) + ".cc";
}

void Quarn2::describeHolderIcon() {
    description.timelineClips.push_back({.path = holderPicture(), .frames = {kHolderEmpty, kHolderFull}});
    for (const Slot& slot : shellSlots())
        description.timelineClips.push_back(
            {.path = holderPicture() + "." + slot.clip, .frames = {kShellUnmarked, kShellMarked}});
}

}  // namespace kelvorn3
