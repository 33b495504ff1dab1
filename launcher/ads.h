#pragma once

#include "launcher/hosted_game.h"
#include "launcher/outreach.h"

namespace launcher {

/// The flags of the hint offer. They last as long as one hosted game.
struct MyVar {
    bool Hint_clicked = false;   ///< The offer is open or its video is showing; this holds both ticks.
    bool yes_Clicked = false;    ///< The answer that playVideo() is about to act on.
    bool no_Clicked = false;     ///< Likewise.
    bool screenDismiss = false;  ///< The video before the walkthrough has been watched.
};

/// The launcher: the app's outermost clip. Its frames are the intro, the title page, the second page
/// and "main", where it shows the menu and hosts one game at a time.
class Ads : public display::Clip {
public:
    Ads(display::Stage& stage, platform::Device device, platform::Services services, Settings settings,
        GameList games);

    /// Null while no game is hosted.
    HostedGame* hostedGame() const { return static_cast<HostedGame*>(currentSWF.get()); }
    std::optional<int> hostedSlot() const { return tmc; }

private:
    using Handler = void (Ads::*)();

    // The frames of the loader clip `red2`.
    static constexpr int kLoaderIdle = 1, kLoaderRequest = 2, kLoaderDone = 3, kLoaderShowing = 4;

    // startup.cpp
    void startUp();
    void showTitlePage();
    void showSecondPage();
    void playNow1();
    void nxtpage1();
    void rtnpage();
    void morebtn_fun();
    void playSound(const std::string& name) const { device_.sound.play(name); }
    /// Gives a control the hand cursor and a handler; doing so again changes nothing.
    void wire(Clip& control, display::Event event, Handler handler);
    /// A button that clicks before it acts.
    void wireButton(Clip& button, display::Action action);
    bool atMenuFrame() const { return currentLabel() == "main"; }
    Clip& child(std::string_view path) const { return (*this)[path]; }

    // menu.cpp
    void showMenuFrame();
    void setUpMenuPages();
    void setUpLoader();
    void startFun(int first, int last);
    bool holdsGame(int slot) const;
    void m_load(int slot);
    void runLoadingAnimation();
    void resumeLoadingAnimation();
    void LoadCompleteFun();
    void showBackdrop(bool hosting);

    // hosting.cpp
    void buttonFun();
    void ButtonClickFun();
    void nxtpage();
    void loadbtn_fun();
    void setUpLeaveDialog();
    void hmbtn_Fun();
    void HomeYesFunc();
    void HomeNoFunc();
    void playNow();
    void playNow2();
    void nxt_levelbtn_fun();
    void takeGameDown(bool save);
    void returnToMenu();

    // ticks.cpp
    void startScoreTick();
    void startCountdown();
    void stopTicks() const;
    void initAds();
    void pinDragArea() const;
    bool playIsActive() const;
    void gametimer();
    void timerFun();
    void setUpAdBreak();
    Clip* runningAdBreak() const { return find("nMc.ins"); }
    bool adBreakShowing() const;
    void VideoAdFun();
    void freezeAdBreak();
    void thawAdBreak();

    // hint.cpp
    void setUpHintOffer();
    void hint_Fun();
    void playVideo();
    void closeHintOffer();
    void giveHint();

    // lifecycle.cpp
    void listenToDevice();
    void isConnectionOn();
    void handleDeactivate();
    void onResume();
    void saveHostedGame() const;

    platform::Device device_;
    Outreach outreach_;
    GameList nArr;                ///< The games by menu slot.
    display::ClipRef currentSWF;  ///< The hosted game.
    std::optional<int> tmc;       ///< The slot of the game that is loading or hosted.
    MyVar myVar;
    bool gametimeStart = false;   ///< The player has passed the second page.
    bool timedeactive = false;    ///< The app went to the background from the menu frame.
    bool gameInterPause = false;  ///< The offline pause.
    bool adStatus = false;        ///< The ad break is frozen.
    bool hasWifi = false;         ///< The last check found an active interface, of whatever kind.
    /// Last, so that the listeners go before anything that they use.
    std::vector<display::Connection> listening_;
};

}  // namespace launcher
