#pragma once

#include "launcher/hosted_game.h"
#include "launcher/named_clips.h"
#include "launcher/named_frames.h"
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

    /// Null while no game is hosted. Whatever can be reached without a game asks here; the handlers of the
    /// game's own controls and ticks are given the game instead.
    HostedGame* hostedGame() const { return static_cast<HostedGame*>(currentSWF.get()); }
    std::optional<int> hostedSlot() const { return tmc; }

private:
    using Handler = void (Ads::*)();
    /// A handler of one of the hosted game's controls, which is reached only while that game is there.
    using GameHandler = void (Ads::*)(HostedGame&);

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
    void wire(HostedGame& game, const char* control, display::Event event, GameHandler handler);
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
    /// The slot after the hosted game's, if it holds a game.
    std::optional<int> nextSlot() const;
    void m_load(int slot);
    void runLoadingAnimation();
    void resumeLoadingAnimation();
    void LoadCompleteFun();
    void showBackdrop(bool hosting);

    // hosting.cpp
    void buttonFun(HostedGame& game);
    void ButtonClickFun();
    void nxtpage(HostedGame& game);
    void loadbtn_fun(HostedGame& game);
    void setUpLeaveDialog();
    void hmbtn_Fun(HostedGame& game);
    void HomeYesFunc();
    void HomeNoFunc();
    void playNow(HostedGame& game);
    void playNow2(HostedGame& game);
    void nxt_levelbtn_fun(HostedGame& game);
    void takeGameDown(HostedGame& game, bool save);
    void returnToMenu();

    // ticks.cpp
    void startScoreTick(HostedGame& game);
    void startCountdown(HostedGame& game);
    static void stopTicks(HostedGame& game);
    void initAds(HostedGame& game);
    static void pinDragArea(HostedGame& game);
    bool playIsActive(const HostedGame& game) const;
    void gametimer(HostedGame& game);
    void timerFun(HostedGame& game);
    void setUpAdBreak();
    Clip* runningAdBreak() const { return find(kAdBreak); }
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
