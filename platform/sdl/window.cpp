/*
 * Joins SDL to the stage and to the services of the device. `update` brings the stage to the
 * present, handles queued events and polls the network; `draw` paints only when the draw list
 * differs from the one last shown; `wait` sleeps until an event or the next due time. Resetting
 * `shown_` is how the rest of the code asks for a repaint. Leaving the foreground bypasses the
 * queue, through an event watch.
 */
#include "platform/sdl/window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <iostream>
#include <utility>

#include "platform/sdl/input.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/speaker.h"
#include "platform/storage.h"
#include "platform/system_network.h"

namespace platform {

using display::Time;
using namespace std::chrono_literals;

namespace {

constexpr Time kNetworkPollTime = 1s;

std::filesystem::path dataFolder() {
    // SDL allocates this string, so it has to go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "six-escapes"), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder for saved games: ") + SDL_GetError());
    return path.get();
}

/// The graphics driver's threads and the picture decoder's second thread would each get a heap of their own,
/// which keeps what it once held. Made before the screen, so that they all share the one heap.
struct OneHeap {
    OneHeap() {
#ifdef __GLIBC__
        mallopt(M_ARENA_MAX, 1);
#endif
    }
};

}  // namespace

class Window::Implementation : public Browser, public Lifecycle, public Keyboard, public Log {
public:
    explicit Implementation(const std::filesystem::path& artFolder)
        : painter_(*screen_.renderer, artFolder), speaker_(artFolder / "sounds") {
        // Comes last, when the members that `watch` touches exist. SDL keeps this pointer, so the
        // object must stay where it is until the destructor removes the watch.
        SDL_AddEventWatch(watch, this);
    }
    ~Implementation() override { SDL_DelEventWatch(watch, this); }
    Implementation(const Implementation&) = delete;
    Implementation& operator=(const Implementation&) = delete;

    Device device() { return {speaker_, *this, network_, *this, *this, *this, storage_}; }
    bool running() const { return running_; }

    void open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            std::cerr << "cannot open " << url << ": " << SDL_GetError() << '\n';
    }

    std::string cpuArchitecture() const override {
        if (SDL_HasNEON() || SDL_HasARMSIMD()) return "ARM";
        return SDL_HasSSE() ? "x86" : "other";
    }

    void keepAwake() override { SDL_DisableScreenSaver(); }

    void quit() override {
        // Emitted while `running_` is still true, so listeners have been told by the time
        // `Window::open` gives false.
        deactivated.emit();
        running_ = false;
    }

    bool shownBySystem() const override { return SDL_HasScreenKeyboardSupport() == SDL_TRUE; }

    void debug(const std::string& line) override {
        if (verbose_) std::cerr << line << '\n';
    }

    void update(display::Stage& stage) {
        // Time moves first, so that events meet the stage as it is now and not as it was before
        // the sleep.
        stage.advanceTo(now());
        // Once an event has caused a quit, the rest of the queue is left unhandled.
        for (SDL_Event event; running_ && SDL_PollEvent(&event);) handle(event, stage);
        if (now() >= nextNetworkPoll_) {
            // Counted from now and not from the missed due time: a poll due at 5 s but reached at
            // 9 s is followed by one at 10 s, not by a burst.
            nextNetworkPoll_ = now() + kNetworkPollTime;
            network_.poll();
        }
        showCursor(stage.pointer().cursor());
        showKeyboard(stage.pointer());
    }

    bool draw(const display::Stage& stage) {
        display::DrawList list = display::drawList(stage);
        // An empty `shown_` equals no list, so a reset forces a paint even when the stage has not
        // changed. While suspended nothing is painted, and `shown_` keeps its value.
        if (suspended_ || list == shown_) return false;
        painter_.paint(list);
        SDL_RenderPresent(screen_.renderer.get());
        shown_ = std::move(list);
        return true;
    }

    void wait(const display::Stage& stage) const {
        // The network poll bounds the sleep, so even an idle stage wakes about once a second. If
        // something is moving, the next frame is due one refresh after the stage's own time.
        Time until = std::min(nextNetworkPoll_, stage.scheduler().nextDue().value_or(Time::max()));
        if (stage.scheduler().moving()) until = std::min(until, stage.now() + screen_.refreshTime());
        // Rounded up, because a remainder below a millisecond would otherwise become 0 and the
        // caller would spin until the time came.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now());
        // Given no event to fill, SDL leaves what arrived in the queue, where `update` finds it.
        if (running_ && left > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    }

private:
    /// A phone may stop the process as soon as this returns, so leaving cannot wait in the queue.
    static int watch(void* window, SDL_Event* event) {
        auto& self = *static_cast<Implementation*>(window);
        if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) {
            self.suspended_ = true;
            self.deactivated.emit();
        }
        return 0;
    }

    Time now() const { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start_); }

    void handle(const SDL_Event& event, display::Stage& stage) {
        // Input sees the event first, including those that the switch below also acts on.
        input_.handle(event, *screen_.window, stage);
        switch (event.type) {
        case SDL_QUIT: quit(); break;  // Also SIGINT and SIGTERM.
        case SDL_APP_DIDENTERFOREGROUND:
            // Ends what `watch` began. The reset makes the next `draw` paint, since the picture
            // may not have survived in the background.
            suspended_ = false;
            shown_.reset();
            activated.emit();
            break;
        case SDL_APP_LOWMEMORY:
        case SDL_RENDER_DEVICE_RESET:
            // After a device reset the old textures are no longer usable; on low memory they are
            // given up to free space. Either way the next `draw` has to paint again.
            painter_.forgetTextures();
            shown_.reset();
            break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        default: break;
        }
    }

    void handleWindowEvent(Uint8 event) {
        if (event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SIZE_CHANGED) shown_.reset();
        if (event == SDL_WINDOWEVENT_FOCUS_LOST) deactivated.emit();
        if (event == SDL_WINDOWEVENT_FOCUS_GAINED) activated.emit();
    }

    void showCursor(display::Cursor cursor) {
        if (cursor == cursor_) return;
        cursor_ = cursor;
        // `hand_` is null where the system offers no such cursor, and the default then stands in.
        SDL_SetCursor(cursor == display::Cursor::Hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
        SDL_ShowCursor(cursor == display::Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
    }

    /// A keyboard that the player has put away stays away until a field is tapped again.
    void showKeyboard(const display::Pointer& pointer) {
        const display::Clip* field = pointer.focus();
        // The exchange stands on the left of `||`, so `field_` is updated on each call. A press on
        // the field that already has the focus also counts as choosing it, which brings back a
        // keyboard that was put away.
        const bool chosen = std::exchange(field_, field) != field || pointer.pressed() == field;
        if (field && chosen && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    // The order of these members matters. The heap limit is set before SDL starts, the painter is
    // built on the screen's renderer, and the storage refers to `files_`. Destruction runs the
    // other way, so the painter goes before the renderer it draws with.
    OneHeap oneHeap_;
    sdl::Screen screen_;
    sdl::Painter painter_;
    sdl::Speaker speaker_;
    sdl::Input input_;
    sdl::Owned<SDL_Cursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    SystemNetwork network_;
    DiskFiles files_{dataFolder()};
    Storage storage_{files_};

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // The network was already listed when `network_` was built, so the first poll can wait a full
    // interval.
    Time nextNetworkPoll_ = kNetworkPollTime;
    std::optional<display::DrawList> shown_;
    display::Cursor cursor_ = display::Cursor::Arrow;
    const void* field_ = nullptr;  ///< That had the focus last time; only ever compared.
    // Being set is enough, even to an empty value.
    bool verbose_ = SDL_getenv("SIX_ESCAPES_LOG") != nullptr;
    bool running_ = true;
    bool suspended_ = false;
};

Window::Window(const std::filesystem::path& artFolder) : self_(std::make_unique<Implementation>(artFolder)) {}
// Defined here because destroying the `unique_ptr` needs the complete Implementation, which the
// header only declares.
Window::~Window() = default;
Device Window::device() { return self_->device(); }
bool Window::open() const { return self_->running(); }
void Window::update(display::Stage& stage) { self_->update(stage); }
bool Window::draw(const display::Stage& stage) { return self_->draw(stage); }
void Window::wait(const display::Stage& stage) { self_->wait(stage); }

}  // namespace platform
