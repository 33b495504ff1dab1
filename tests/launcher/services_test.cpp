// What the launcher asks of the outside services, seen from their side.
#include <fmt/format.h>

#include "display/hit_test.h"
#include "tests/launcher/fixture_game.h"
#include "tests/support/play_test.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays all four services at once and logs their calls as lines in one list, so that a test can
// check the order across services.
struct Spy : AdService, VideoAdService, PushService, RatingService {
    bool isSupported = true;
    std::vector<std::string> calls;

    // Empties the log, so that the next look shows only what came after this one.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    bool supported() const override { return isSupported; }
    void initialise(const std::string& unit) override { calls.push_back("ads " + unit); }
    void showSmartBanner() override { calls.emplace_back("banner"); }
    void destroyBanner() override { calls.emplace_back("destroy"); }
    bool loadInterstitial(const std::string& unit) override {
        // `emplace_back` returns the new line, which is never empty, so the call always reports
        // success.
        return !calls.emplace_back("load " + unit).empty();
    }
    bool interstitialReady() const override { return false; }
    void showInterstitial() override { calls.emplace_back("interstitial"); }
    void configure(const Consent& consent, const std::string& app, const std::string& zone) override {
        calls.push_back(fmt::format("video {} {} {} {}", consent.required, consent.text, app, zone));
    }
    void request(const std::string& zone) override { calls.push_back("request " + zone); }
    void show(const Ad& ad) override { calls.push_back(fmt::format("show {}", ad.id)); }
    bool notificationsAvailable() const override { return true; }
    void initialise(const std::string& app, const std::string& sender, bool flag) override {
        calls.push_back(fmt::format("push {} {} {}", app, sender, flag));
    }
    void create(const Prompt& prompt) override {
        calls.push_back(fmt::format("rating {} {} {} {}", prompt.appId, prompt.days, prompt.launches,
                                    prompt.significantEvents));
    }
    void reportLaunch() override { calls.emplace_back("launch"); }
    void showRatingsPageNow() override { calls.emplace_back("rate"); }
};

class LauncherServices : public testing::Test {
protected:
    // Called by each test rather than by the constructor, so that `device` and `spy` can be
    // prepared first. The signals go out once `Ads` is on the stage to hear them, launch before
    // activation.
    void start() {
        const launcher::Settings settings{"B", "I", "V", "Z", "P", "S", "R", "site", "store", "maker"};
        stage.root().add(std::make_unique<launcher::Ads>(stage, device.device(), Services{spy, spy, spy, spy},
                                                         settings, FixtureGame::sixOf(memory)));
        device.launched.emit();
        device.activated.emit();
    }

    /// Each after everything has come to rest.
    void tap(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            stage.advanceTo(stage.now() + 5s);
            // The name is looked up after the wait, as the clip may only then have appeared; it
            // must be on the stage by now.
            stage.movePointer(display::bounds(*replay::findClip(stage.root(), name)).centre());
            stage.pressPointer();
            stage.releasePointer();
        }
    }

    // The base is named because `Spy` inherits an `events` from `AdService` as well.
    void video(VideoAdService::Event event) const { spy.VideoAdService::events.emit(event, std::nullopt); }
    void video(VideoAdService::Event event, VideoAdService::Ad ad) const {
        spy.VideoAdService::events.emit(event, std::move(ad));
    }

    headless::MemoryFiles files;
    headless::HeadlessDevice device{files};
    Spy spy;
    FixtureGame::Memory memory;
    // Declared last and so destroyed first, taking along the `Ads` that uses the members above.
    display::Stage stage{bakedArt()};
};

TEST_F(LauncherServices, AreSetUpInOrderAndAskedAtTheirMoments) {
    device.architecture = "ARM";
    start();
    EXPECT_TRUE(device.keptAwake);
    // The rating numbers are days, launches and significant events; only the launches, 3, are not
    // zero.
    EXPECT_THAT(spy.take(), ElementsAre("ads B", "push P S true", "rating R 0 3 0", "video true 0 V Z",
                                        "request Z", "launch"));
    tap({"play_btn", "next_btns", "m1", "rateBtn", "nxt_level"});
    EXPECT_THAT(spy.take(), ElementsAre("load I", "destroy", "banner", "rate", "request Z"));
    device.setOnline(false);
    device.setOnline(true);
    EXPECT_THAT(spy.take(), ElementsAre("destroy", "banner"));
}

TEST_F(LauncherServices, OnlyInterstitialsAndVideosAreRetried) {
    start();
    spy.take();
    using Ad = AdService::Event;
    for (const Ad event : {Ad::BannerFailed, Ad::InterstitialFailed, Ad::Received, Ad::Presented,
                           Ad::Dismissed, Ad::LeftApp}) {
        spy.AdService::events.emit(event);
    }
    using enum VideoAdService::Event;
    for (const auto event : {Filled, NotFilled, Opened, Closed, Clicked, Expiring, LeftApp}) video(event);
    // Thirteen events give just these four calls, and none of them is for a banner.
    EXPECT_THAT(spy.take(), ElementsAre("load I", "load I", "request Z", "request Z"));
}

TEST_F(LauncherServices, HintNeedsAVideoOfTheRightZoneAndANetwork) {
    start();
    video(VideoAdService::Event::Filled, {"another zone", 1});
    tap({"play_btn", "next_btns", "m1", "hint", "vid_Btn"});
    // A video of another zone does not count, so the page opens without one.
    EXPECT_THAT(device.opened, ElementsAre("site/videos/Game1.html"));

    video(VideoAdService::Event::Filled, {"Z", 2});
    tap({"hint"});
    device.setOnline(false);
    spy.take();
    // Pressed by hand, since `tap` would first advance five seconds, time enough for the offline
    // notice to come up.
    stage.movePointer(display::bounds(*replay::findClip(stage.root(), "vid_Btn")).centre());
    stage.pressPointer();
    stage.releasePointer();
    EXPECT_THAT(spy.take(), IsEmpty());
    device.setOnline(true);
    tap({"vid_Btn"});
    // Only the last line matters, as the network's return may log others before it.
    EXPECT_EQ(spy.take().back(), "show 2");
    // Still the one page from the first hint: neither the press without a network nor the video
    // has opened another.
    EXPECT_EQ(device.opened.size(), 1U);
}

TEST_F(LauncherServices, ThatAreNotSupportedAreLeftAlone) {
    spy.isSupported = false;
    start();
    tap({"rateBtn", "play_btn", "next_btns", "m1", "hint", "vid_Btn"});
    // No service is even set up, yet the hint still opens its page.
    EXPECT_THAT(spy.take(), IsEmpty());
    EXPECT_THAT(device.opened, ElementsAre("site/videos/Game1.html"));
}

TEST_F(LauncherServices, NoListOfInterfacesCountsAsOffline) {
    device.network.reset();
    start();
    // `tap` advances five seconds before it looks for okBtn, which gives the notice time to
    // appear.
    tap({"play_btn", "next_btns", "okBtn"});
    EXPECT_TRUE(device.hasQuit);
}

}  // namespace
