#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/scheduler.h"
#include "display/symbol.h"

namespace display {

class Stage;

/// A frame of a timeline, by number (from 1) or by label.
struct Frame {
    Frame(int number) : number(number) {}                  // NOLINT(google-explicit-constructor)
    Frame(const char* label) : label(label) {}             // NOLINT(google-explicit-constructor)
    Frame(std::string label) : label(std::move(label)) {}  // NOLINT(google-explicit-constructor)

    int number = 0;
    std::string label;
};

/// Change: a text field's text changed by typing or erasing. EraseEmpty: Erase in an empty text field.
enum class Event { Down, Up, Click, Over, Out, Change, EraseEmpty };

/// A node of the display tree: a timeline, the children that its current frame holds, and the
/// behaviour attached to it.
///
/// Going to a frame first replaces the children, which start on their own frame 1 without any
/// behaviour, and then runs the frame's script, all within the call. A script gives its children
/// their scripts and starts them with runScript(), so they run inside the parent's script, in the
/// order in which it names them.
///
/// A removed clip stays in memory until the running event is over, but nothing of it runs again.
class Clip {
public:
    /// The symbol has to outlive the clip.
    Clip(Stage& stage, const Symbol& symbol, int enclosingFrame = 1);
    /// A scene of the stage's library, such as "kelvorn/game".
    Clip(Stage& stage, const std::string& scene);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Point position;  ///< Of its pivot, in the parent's coordinates.
    double scale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    bool glow = false;
    bool buttonMode = false;  ///< The pointer turns into a hand over it.
    bool mouseEnabled = true;
    bool mouseChildren = true;
    /// A press on it leaves the text field its focus, as a key of a keyboard does.
    bool keepsFocus = false;
    std::string text;  ///< What a text field shows.

    // The tree.
    Stage& stage() const { return stage_; }
    const std::string& name() const { return placement_.name; }
    /// The names from the root down to this clip, joined by dots.
    std::string path() const;
    const Symbol& symbol() const { return symbol_; }
    Clip* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    bool alive() const { return *cell_ != nullptr; }
    /// A descendant by its dotted path, in which unnamed clips do not count; null if absent.
    Clip* find(std::string_view path) const;
    /// The same for a clip that has to be there. Throws ArtError.
    Clip& operator[](std::string_view path) const;
    /// Puts a clip on top of the children.
    Clip& add(std::unique_ptr<Clip> child);
    Clip& addScene(const std::string& scene);
    void remove();
    int depth() const;
    void setDepth(int depth);
    void raise();

    // The timeline.
    int totalFrames() const { return std::max(symbol_.frames, 1); }
    int currentFrame() const { return frame_; }
    /// The label of the current frame or of the nearest labelled frame before it.
    std::string_view currentLabel() const;
    /// Throws ArtError if the timeline has no such frame.
    int frameNumber(const Frame& frame) const;
    bool playing() const { return playback_ != Timer::None; }
    void gotoAndStop(const Frame& frame);
    void gotoAndPlay(const Frame& frame);
    /// Both stop, and stay put at the timeline's end.
    void nextFrame();
    void prevFrame();
    /// Plays on to the last frame and rests there, unless the art says that it loops.
    void play();
    void stop();
    void setScript(const Frame& frame, Action script);
    bool hasScripts() const { return !scripts_.empty(); }
    /// Runs the current frame's script.
    void runScript();

    // Events. They bubble from the clip that takes them up to the root.
    /// Listeners run in the order added. Adding one under a key that is in use replaces it.
    void on(Event event, Action listener, std::string_view key = {});
    void off(Event event, std::string_view key = {});
    /// Makes it a button: the hand cursor and a listener.
    void arm(Event event, Action listener, std::string_view key = {});
    /// Takes the hand cursor and every listener away.
    void disarm();
    bool listens() const;
    void dispatch(Event event);

    // Later. All of these end when the clip is removed.
    Timer after(Time delay, Action action);
    Timer every(Time period, Action action);
    Timer everyFrame(Action action) { return every(kFrameTime, std::move(action)); }
    void cancel(Timer& timer);
    void tween(Tween tween);
    void stopTween();
    /// Makes an object, such as a puzzle's working state, that lives as long as this clip.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        attached_.push_back(object);
        return *object;
    }

    // Geometry, with key-framed motion as it stands right now.
    Matrix toParent() const;
    Matrix toStage() const;
    double opacity() const;

private:
    friend class ClipRef;

    struct Listener {
        Event event;
        std::string key;
        Action action;
    };

    Clip(Stage& stage, std::shared_ptr<const Symbol> scene, const Symbol* placement, int enclosingFrame);

    Clip* findChild(std::string_view name) const;
    void goTo(int frame);
    void step();
    void showChildrenOf(int frame);
    void retire();
    double exactFrame() const;

    Stage& stage_;
    std::shared_ptr<const Symbol> scene_;  ///< Keeps its symbols, if it is the root of a scene.
    const Symbol& placement_;
    const Symbol& symbol_;
    std::shared_ptr<Clip*> cell_;
    Clip* parent_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_;

    int frame_ = 1;
    Time frameStart_{};
    Timer playback_ = Timer::None;
    std::map<int, Action> scripts_;
    std::vector<Listener> listeners_;
    std::vector<std::shared_ptr<void>> attached_;
};

}  // namespace display
