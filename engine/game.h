#pragma once

#include "engine/chrome.h"
#include "engine/examine.h"
#include "engine/flights.h"
#include "engine/hand.h"
#include "engine/input_lock.h"
#include "engine/inventory.h"
#include "engine/patterns.h"
#include "engine/save_record.h"
#include "engine/state.h"
#include "engine/zoom.h"
#include "launcher/hosted_game.h"

namespace engine {

/// The shell of every game: its pages, its scenes, the input lock and saving. A game derives from it
/// and, in its constructor, fills in `description`.
class Game : public launcher::HostedGame {
public:
    /// `art` names the scene that holds the game's timeline, such as "kelvorn/game".
    Game(const launcher::Host& host, const std::string& art, MyVarCommon& state);

    Description description;
    MyVarCommon& state;
    Inventory inventory{*this};
    Flights flights{*this};
    Hand hand{*this};
    Examine examine{*this};
    Zoom zoom{*this};

    // For describing it.
    /// Adds a room, and a scene for each of its close-ups whose Down leads back to it.
    void addRoom(Scene room, std::vector<CloseUp> closeUps = {});
    /// Makes the drop table from its rows, in their order, in place of any made before: a rule as it is,
    /// a slot target as one rule a slot, and a continue opens that target if all its slots are filled.
    /// The stacks must be described by then.
    void setDropTable(std::vector<DropRow> rows);

    // For its clips.
    Clip& scene() const { return (*this)[chrome::kScene]; }
    /// The input lock, held by its owner until that owner lets go or is removed. Input comes back only
    /// when no owner holds it: each flight, animation and wait locks for itself.
    void DisabledFunc(Clip& owner) { input_.hold(owner); }
    void EnabledFunc(const Clip& owner) { input_.letGo(owner); }
    bool locked() const { return input_.held(); }
    void playSound(const std::string& name) const { host_.sound.play(name); }
    /// Goes to another scene, as an arrow or a hotspot does.
    void stepTo(const std::string& label);
    /// Shows the arrows that the scene and its open spot call for.
    void BtnVisible_Fun();
    /// A timeout that outlasts the scene, but not this play of the game. With no delay it runs at once.
    void later(Time delay, Action action);
    /// The game counts as finished: no more ad breaks come.
    void stopAdBreaks();
    /// Ends play, as the first frame of the ending does: input is locked and both ticks stop.
    void beginEscape();

    void saveFun() override;
    bool canContinueAt(int frame) const;

private:
    using Page = chrome::Page;

    // pages.cpp
    void showControls(Page page);
    void showPlayPage();
    void showInstructions();
    void showEndPage();
    void playNow1();
    void loadbtn_fun();
    void resetvaribl();
    void pauseGame(bool paused);

    // describing.cpp
    void addSlotTarget(const SlotTarget& target);
    DropRule slotRule(const SlotTarget& target, const Slot& slot) const;

    // game.cpp
    const Scene* sceneAt(int frame) const;
    void enterScene();
    void coomonfunscalls();
    void pressArrow(std::string Scene::*way);
    void allremovedfuns();

    launcher::Host host_;
    InputLock input_{*this};
    SaveRecord record_;
    bool once = false;  ///< The one-time set-up has run: a game is in progress, and can be saved.
    int play_ = 0;      ///< Counts the resets.
    std::vector<Action> setChecks_;
};

/// The menu entry of a game. Its state object is made here, and lives as long as the entry.
template <class GameClass, class State>
launcher::GameSlot slotFor(std::string walkthrough) {
    return {[state = std::make_shared<State>()](const launcher::Host& host) {
                return std::make_unique<GameClass>(host, *state);
            },
            std::move(walkthrough)};
}

}  // namespace engine
