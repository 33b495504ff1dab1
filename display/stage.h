#pragma once

#include "display/clip.h"
#include "display/pointer.h"
#include "display/signal.h"

namespace display {

/// The root of the display tree, and the door through which time and input reach it.
class Stage {
public:
    explicit Stage(Library& library) : library_(library), root_(*this, blank_), pointer_(root_) {}

    Library& library() const { return library_; }
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }
    Clip& root() { return root_; }
    const Clip& root() const { return root_; }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    Time now() const { return scheduler_.now(); }

    /// Runs, in order, everything that is due by then.
    void advanceTo(Time time);
    void movePointer(Point to);
    void pressPointer();
    void releasePointer();
    /// The pointer is over nothing until it moves again. A finger does not hover: this follows its
    /// release, whereas a mouse keeps its hover.
    void leavePointer();
    void typeText(std::string_view text);
    void eraseCharacter();

    /// Comes at the end of any of the calls above in which the text field that has the focus changed, be it
    /// by a press, by the field's removal, or by a key of a keyboard on the stage.
    Signal<> focusChanged;

private:
    friend class Clip;

    /// Keeps a removed clip until the running event is over, since its own code may be what runs.
    void discard(std::unique_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
    /// What each call from outside ends with.
    void endCall();

    Library& library_;
    Symbol blank_;
    Scheduler scheduler_;
    Clip root_;
    Pointer pointer_;
    std::vector<std::unique_ptr<Clip>> removed_;
    const Clip* focus_ = nullptr;  ///< As the last call left it; only ever compared.
};

}  // namespace display
