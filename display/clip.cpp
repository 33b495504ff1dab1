// A clip's place in the tree, its events and its timers. Its timeline is in clip_timeline.cpp.
#include "display/clip.h"

#include <limits>

#include "display/stage.h"

namespace display {

// Shares the clip's cell instead of its address, so clearing that one cell empties all references
// at once.
ClipRef::ClipRef(Clip* clip) : cell_(clip ? clip->cell_ : nullptr) {}

Clip::Clip(Stage& stage, const Symbol& symbol, int enclosingFrame)
    : Clip(stage, symbol.scene.empty() ? nullptr : stage.library().scene(symbol.scene), &symbol,
           enclosingFrame) {}

Clip::Clip(Stage& stage, const std::string& scene) : Clip(stage, stage.library().scene(scene), nullptr, 1) {}

// placement_ says how the clip sits in its parent (name, position, motion), while symbol_ says
// what it contains. They differ only when a placed symbol names a scene. scene_ has to be
// initialised before both, because they may refer into it.
Clip::Clip(Stage& stage, std::shared_ptr<const Symbol> scene, const Symbol* placement, int enclosingFrame)
    : stage_(stage),
      scene_(std::move(scene)),
      placement_(placement ? *placement : *scene_),
      symbol_(scene_ ? *scene_ : placement_),
      cell_(std::make_shared<Clip*>(this)) {
    position = placement_.position;
    visible = !placement_.hidden;
    if (symbol_.text) text = symbol_.text->initialText;
    // A symbol without frames of its own has no timeline to start, so its children are chosen by
    // the frame of the clip around it.
    showChildrenOf(symbol_.frames > 0 ? 1 : enclosingFrame);
    if (symbol_.playback != Playback::Resting) play();
}

Clip::~Clip() { *cell_ = nullptr; }

// An unnamed clip adds neither a name nor a dot: "a", then an unnamed clip, then "b" gives "a.b".
std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name().empty() ? above + name() : above + "." + name();
}

// Searches depth first, but looks inside unnamed children only. A named child that doesn't match
// hides its own descendants, which need a dotted path.
Clip* Clip::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
        if (!child->name().empty()) continue;
        if (Clip* inside = child->findChild(name)) return inside;
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Clip* child = findChild(path.substr(0, dot));
    return child && dot != std::string_view::npos ? child->find(path.substr(dot + 1)) : child;
}

Clip& Clip::operator[](std::string_view path) const {
    if (Clip* clip = find(path)) return *clip;
    throw ArtError("no clip '" + std::string(path) + "' on frame " + std::to_string(frame_) + " of '" +
                   this->path() + "'");
}

Clip& Clip::add(std::unique_ptr<Clip> child) {
    child->parent_ = this;
    // A child given to a removed clip is retired at once, so it counts as dead like its new
    // parent.
    if (!alive()) child->retire();
    return *children_.emplace_back(std::move(child));
}

Clip& Clip::addScene(const std::string& scene) { return add(std::make_unique<Clip>(stage_, scene)); }

// Does nothing for the root or for a clip already removed. The subtree is retired before it leaves
// the tree, and the slot is looked up while parent_ is still set, as depth() needs it. The stage
// takes ownership, so a clip can remove itself from its own listener.
void Clip::remove() {
    if (!alive() || !parent_) return;
    retire();
    const auto self = parent_->children_.begin() + depth();
    stage_.discard(std::move(*self));
    parent_->children_.erase(self);
    parent_ = nullptr;
}

void Clip::retire() {
    *cell_ = nullptr;
    for (const auto& child : children_) child->retire();
}

int Clip::depth() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get) -
                            siblings.begin());
}

// The depth counts among the siblings that remain once the clip is taken out. With three siblings
// two remain, so 2 or more puts it on top and a negative depth puts it at the back.
void Clip::setDepth(int depth) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + this->depth();
    std::unique_ptr<Clip> self = std::move(*from);
    siblings.erase(from);
    siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void Clip::raise() { setDepth(std::numeric_limits<int>::max()); }

// Event and key together identify a listener, and the default empty key is a key like any other: a
// second unkeyed Click listener replaces the first. The replacement keeps the old place in the
// order.
void Clip::on(Event event, Action listener, std::string_view key) {
    for (Listener& existing : listeners_) {
        if (existing.event == event && existing.key == key) {
            existing.action = std::move(listener);
            return;
        }
    }
    listeners_.push_back({event, std::string(key), std::move(listener)});
}

void Clip::off(Event event, std::string_view key) {
    std::erase_if(listeners_, [&](const Listener& each) { return each.event == event && each.key == key; });
}

void Clip::arm(Event event, Action listener, std::string_view key) {
    buttonMode = true;
    on(event, std::move(listener), key);
}

void Clip::disarm() {
    buttonMode = false;
    listeners_.clear();
}

// An editable text field counts as listening even without listeners, so that a tap can find it.
bool Clip::listens() const {
    return !listeners_.empty() || (symbol_.text && symbol_.text->editableLength > 0);
}

// A listener may remove this clip, so alive() is asked again before each one and before bubbling
// up. Listeners added during the run wait for the next event, and those taken off during it still
// run this once.
void Clip::dispatch(Event event) {
    const std::vector<Listener> listeners = listeners_;  // A copy: listeners come and go while they run.
    for (const Listener& listener : listeners) {
        if (listener.event == event && alive()) listener.action();
    }
    if (alive() && parent_) parent_->dispatch(event);
}

Timer Clip::after(Time delay, Action action) {
    return stage_.scheduler().start(*this, Scheduler::Kind::Timeout, delay, std::move(action));
}

Timer Clip::every(Time period, Action action) {
    return stage_.scheduler().start(*this, Scheduler::Kind::Interval, period, std::move(action));
}

void Clip::cancel(Timer& timer) { stage_.scheduler().cancel(timer); }

void Clip::tween(Tween tween) { stage_.scheduler().tween(*this, std::move(tween)); }

void Clip::stopTween() { stage_.scheduler().stopTween(*this); }

// A point goes through the key-framed motion first, then scale, rotation and position. The motion
// is read at the parent's frame, not this clip's own, because its keys lie on the timeline that
// places the clip.
Matrix Clip::toParent() const {
    Matrix matrix = Matrix::translation(position);
    if (rotation != 0 || scale != 1)
        matrix = matrix * Matrix::rotation(rotation) * Matrix::scaling(scale, scale);
    if (placement_.motion.keys.empty() || !parent_) return matrix;
    return matrix * placement_.motion.matrixAt(parent_->exactFrame());
}

Matrix Clip::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

// Covers this clip alone; whoever needs the visible result has to multiply in the ancestors'
// opacity, as collect() does.
double Clip::opacity() const {
    if (placement_.motion.keys.empty() || !parent_) return alpha;
    return alpha * placement_.motion.poseAt(parent_->exactFrame()).alpha;
}

}  // namespace display
