#pragma once

#include "app/app.h"
#include "engine/game.h"
#include "platform/art_folder.h"
#include "platform/headless/headless_device.h"
#include "tools/replay/finder.h"
#include "tools/replay/route.h"

namespace replay {

/// Someone who plays the whole app, headless and on a stepped clock. The player may look at anything,
/// but acts only through the pointer, the keyboard and the device. What cannot be done throws a Failure.
class Player {
public:
    using GameMaker = std::function<launcher::GameList()>;

    Player(display::Library& art, platform::Files& files, GameMaker games = app::games);

    /// Called after every pointer event and every frame.
    display::Action onMoment;
    /// Called as the pointer goes down or up.
    std::function<void(bool down)> onButton;
    /// Writes the screen to a file.
    std::function<void(const std::filesystem::path&)> shoot;

    // Looking.
    display::Stage& stage() const { return app_->stage; }
    platform::headless::HeadlessDevice& device() const { return *device_; }
    launcher::HostedGame* hostedGame() const { return app_->launcher().hostedGame(); }
    int hostedSlot() const { return app_->launcher().hostedSlot().value(); }
    /// Null unless a game on the engine is hosted.
    engine::Game* engineGame() const { return dynamic_cast<engine::Game*>(hostedGame()); }
    engine::Game& game() const;
    Clip* find(const std::string& name) const { return findClip(stage().root(), name); }
    Clip& clip(const std::string& name) const;
    Clip& shownClip(const std::string& name) const;
    bool sees(const std::string& name) const;
    bool idle() const;
    /// The flushed record of the game last hosted; empty if there is none.
    std::string storedRecord() const;
    /// Throws unless a further item could be pressed and each held one has its icon on a slot of its own.
    void requireInventoryInOrder() const;

    // Acting.
    void wait(display::Time time);
    void nextFrame() { wait(display::kFrameTime); }
    /// Lets time pass until `done`, for a minute at most.
    void waitUntil(const std::function<bool()>& done, const std::string& expected);
    void settle();
    void moveTo(Point point);
    void press();
    void release();
    void press(Clip& clip);
    void pressItem(engine::Item item);
    /// Waits for idleness afterwards.
    void tap(const std::string& name);
    void drag(engine::Item item, const std::string& name);
    void open(int slot);
    /// Taps the continue button, which has to bring back a game with its inventory in order.
    void resume();
    void background() const { device_->deactivated.emit(); }
    void foreground() const { device_->activated.emit(); }
    void restart();

private:
    void moment();

    display::Library& art_;
    platform::Files& files_;
    GameMaker games_;
    std::unique_ptr<platform::headless::HeadlessDevice> device_;
    std::unique_ptr<app::App> app_;
    std::string recordName_;
};

}  // namespace replay
