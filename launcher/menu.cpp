// The menu, the loading screen, and the creation of the chosen game.
#include "launcher/ads.h"

namespace launcher {

using namespace std::chrono_literals;

void Ads::showMenuFrame() {
    setUpLeaveDialog();
    setUpHintOffer();
    setUpAdBreak();
    setUpLoader();
    setUpMenuPages();

    Clip& notice = child(kFaultNotice);
    notice.visible = false;
    child(kFaultNoticeOk).arm(display::Event::Click, [&notice] { notice.visible = false; });

    outreach_.showSmartBanner();
    isConnectionOn();
}

void Ads::setUpMenuPages() {
    Clip& menu = child(kMenu);
    // Slots 1 to 6 are armed on the menu's first page, slots 7 and 8 on its second, each by the
    // script of the page that has their buttons.
    menu.setScript(1, [this, &menu] {
        startFun(1, 6);
        wireButton(child(kMenuNext), [&menu] { menu.nextFrame(); });
    });
    menu.setScript(2, [this, &menu] {
        startFun(7, 8);
        wireButton(child(kMenuBack), [&menu] { menu.prevFrame(); });
    });
    menu.runScript();
}

void Ads::startFun(int first, int last) {
    child(kHintOffer).visible = false;
    for (int slot = first; slot <= last; ++slot) {
        if (!holdsGame(slot)) continue;
        child(menuEntry(slot)).arm(display::Event::Click, [this, slot] { m_load(slot); });
    }
}

// A slot indexes nArr and only its upper end is checked, so callers must not pass a negative one.
// With eight entries, slot 7 can hold a game and slot 8 is refused.
bool Ads::holdsGame(int slot) const { return slot < std::ssize(nArr) && nArr[slot].create; }

// Looks one slot ahead and does not skip gaps: after slot 3, an empty slot 4 gives nothing even if
// slot 5 holds a game.
std::optional<int> Ads::nextSlot() const {
    if (!tmc || !holdsGame(*tmc + 1)) return std::nullopt;
    return *tmc + 1;
}

void Ads::m_load(int slot) {
    // The first choice wins, so a second tap during loading cannot swap the game under the loader.
    if (tmc) return;
    playSound("Button");
    tmc = slot;
    child(kLoaderText).text = "tmc";
    child(kLoader).gotoAndStop(kLoaderShowing.number);
}

void Ads::setUpLoader() {
    Clip& loader = child(kLoader);
    loader.setScript(kLoaderRequest.number, [this] { outreach_.VideoAdRequestFun(); });
    loader.setScript(kLoaderDone.number, [this] { LoadCompleteFun(); });
    loader.setScript(kLoaderShowing.number, [this] { runLoadingAnimation(); });
}

void Ads::runLoadingAnimation() {
    Clip& loading = child(kLoading);
    loading.setScript(kLoadingWaitsForForeground.number, [this, &loading] {
        // While timedeactive is set the animation halts here, ahead of the ad frame and the end,
        // until resumeLoadingAnimation plays it on.
        if (timedeactive) loading.stop();
    });
    loading.setScript(kLoadingShowsAd.number, [this] { outreach_.showPendingInterstitial(); });
    loading.setScript(kLoadingEnd.number, [this] { child(kLoader).gotoAndStop(kLoaderDone.number); });
    loading.after(1000ms, [&loading] { loading.gotoAndPlay(2); });
}

void Ads::resumeLoadingAnimation() {
    Clip* loading = find(kLoading);
    // Halted on frame 201, the animation passes this test and goes on; one that has not yet
    // reached frame 200 is left alone.
    if (loading && loading->currentFrame() >= kLoadingResumes.number) loading->play();
}

void Ads::LoadCompleteFun() {
    if (!tmc) return;
    const Host host{stage(), device_.sound, device_.storage, [this] { ButtonClickFun(); }};
    std::unique_ptr<HostedGame> made = nArr[*tmc].create(host);
    // The reference is taken before the move empties made. The holder then owns the game, and
    // currentSWF only points to it.
    HostedGame& game = *made;
    child(kGameHolder).add(std::move(made));
    currentSWF = &game;
    showBackdrop(true);
    game.gotoAndStop(kPlayPageFrame);
    game.after(3ms, [this, &game] { buttonFun(game); });
}

void Ads::showBackdrop(bool hosting) {
    child(kBackdrop).gotoAndStop(hosting ? 2 : 1);
    child(kMenu).visible = !hosting;
}

}  // namespace launcher
