/*
 * Moves a clip along its timeline. Jumps and playback steps both end in goTo(), which updates the
 * children and then runs the frame's script. The scheduler calls step() once per frame time, and
 * frameStart_ notes when the current frame began so that motion can be placed between frames.
 */
#include "display/clip.h"
#include "display/stage.h"

namespace display {
namespace {

Time frameTime(const Symbol& symbol) { return Time{std::chrono::seconds{1}} / symbol.frameRate; }

}  // namespace

// Picks the highest labelled frame not beyond the current one; empty if no label comes that early.
std::string_view Clip::currentLabel() const {
    std::string_view nearest;
    int nearestFrame = 0;
    for (const auto& [label, frame] : symbol_.labels) {
        if (frame <= frame_ && frame > nearestFrame) {
            nearest = label;
            nearestFrame = frame;
        }
    }
    return nearest;
}

// The label is tried first; a frame given by number has an empty one and normally falls through to
// the range check.
int Clip::frameNumber(const Frame& frame) const {
    if (const auto found = symbol_.labels.find(frame.label); found != symbol_.labels.end())
        return found->second;
    if (frame.number >= 1 && frame.number <= totalFrames()) return frame.number;
    throw ArtError("'" + path() + "' has no frame " +
                   (frame.label.empty() ? std::to_string(frame.number) : frame.label));
}

void Clip::gotoAndStop(const Frame& frame) {
    stop();
    goTo(frameNumber(frame));
}

void Clip::gotoAndPlay(const Frame& frame) {
    stop();
    // Playback starts before the jump, so that a stop() in the target frame's script has the last
    // word.
    play();
    goTo(frameNumber(frame));
}

void Clip::nextFrame() { gotoAndStop(std::min(frame_ + 1, totalFrames())); }

void Clip::prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

void Clip::play() {
    if (playing()) return;
    const auto kind = symbol_.playback == Playback::Loop ? Scheduler::Kind::Loop : Scheduler::Kind::Animation;
    frameStart_ = stage_.now();
    playback_ = stage_.scheduler().start(*this, kind, frameTime(symbol_), [this] { step(); });
}

void Clip::stop() { cancel(playback_); }

void Clip::step() {
    frameStart_ = stage_.now();
    if (symbol_.playback == Playback::Loop) {
        // Wraps round: frame 5 of 5 gives 5 % 5 + 1 = 1.
        goTo(frame_ % totalFrames() + 1);
        return;
    }
    const int next = std::min(frame_ + 1, totalFrames());
    // Stops before entering the last frame, so that playback started by that frame's script is not
    // cancelled here.
    if (next == totalFrames()) stop();
    goTo(next);
}

void Clip::goTo(int frame) {
    // Going to the current frame neither rebuilds children nor reruns the script; runScript() does
    // the latter.
    if (frame == frame_ || !alive()) return;
    frame_ = frame;
    showChildrenOf(frame);
    runScript();
}

void Clip::setScript(const Frame& frame, Action script) { scripts_[frameNumber(frame)] = std::move(script); }

void Clip::runScript() {
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end() || !alive()) return;
    const Action script = found->second;  // A copy: it may replace itself.
    script();
}

// Matches children to symbols by address, so a child present on both frames keeps its state. Clips
// put in with add() match none of these symbols and stay. New children go just above the last one
// placed or kept.
void Clip::showChildrenOf(int frame) {
    std::size_t depth = 0;
    for (const Symbol& wanted : symbol_.children) {
        const auto existing =
            std::ranges::find(children_, &wanted, [](auto& each) { return &each->placement_; });
        if (existing == children_.end()) {
            if (!wanted.presentOn(frame)) continue;
            auto child = std::make_unique<Clip>(stage_, wanted, frame);
            child->parent_ = this;
            // A removal earlier in this loop may have left fewer children than the noted depth.
            depth = std::min(depth, children_.size());
            children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(depth++), std::move(child));
        } else if (!wanted.presentOn(frame)) {
            (*existing)->remove();
        } else {
            depth = static_cast<std::size_t>(existing - children_.begin()) + 1;
            // A child without its own timeline follows this one, so its children have to be
            // updated too.
            if ((*existing)->symbol_.frames == 0) (*existing)->showChildrenOf(frame);
        }
    }
}

/// Between two frames while it plays, so that key-framed motion is as smooth as the display.
double Clip::exactFrame() const {
    if (symbol_.frames == 0 && parent_) return parent_->exactFrame();
    if (!playing()) return frame_;
    return frame_ + fractionOf(stage_.now() - frameStart_, frameTime(symbol_));
}

}  // namespace display
