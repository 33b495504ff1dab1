#pragma once

#include "engine/description.h"

namespace engine {

/// Close-ups that open in place. A tapped spot is raised above its siblings and shows its close-up
/// frame, the room's arrows give way to Down, and the state's `TopCount` names the spot, so that a
/// continued game opens it again.
class Zoom {
public:
    explicit Zoom(Game& game) : game_(game) {}

    /// The open spot; null if there is none.
    Clip* MClip() const { return open_.get(); }
    /// The depth that the open spot had before it was raised; 0 if there is none.
    int idNum() const { return open_ ? depth_ : 0; }

    /// Gives the spots of the scene just entered their contents, and reopens the one that was open. A
    /// `TopCount` that names no spot of this room counts as closed.
    void enter(const Scene& scene);
    /// What Down does: the open spot goes back to its place and its look in the room.
    void close();
    /// Ends the zoom but leaves the spot raised on the frame that it shows.
    void release();
    /// Arms the spots that are not finished, unless one is open.
    void arm();
    void reset();

private:
    void open(const Spot& spot, Clip& clip);
    void step(Action action);
    void record(const Spot* spot);

    Game& game_;
    const Scene* scene_ = nullptr;
    display::ClipRef open_;
    int depth_ = 0;  ///< That the open spot had.
};

}  // namespace engine
