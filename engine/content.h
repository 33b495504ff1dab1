#pragma once

#include "engine/locks.h"

namespace engine {

/// A child that opens the way to the next stage when it is tapped.
struct Door {
    std::string clip;
    Flags opens;
    Frame leadsTo = "a2";        ///< The stage behind it.
    std::optional<Frame> plays;  ///< Its opening animation, if it has one.
    Event event = Event::Click;
};

/// A child that is picked up: a reward, or something that lies about in a room.
struct Reward {
    std::string clip;
    Item item = 0;
    Flags taken;
    std::vector<std::string> beside;  ///< Children that go with it, such as the tool that uncovered it.
    /// Runs on every taking, with the flag set and before the item is held.
    Action also;
    /// Runs just before its pick-up flight, which a stack's further pieces do not have.
    Action beforeFlight;
    std::optional<Event> event;  ///< If it differs from the game's usual one.
};

/// One place of a slot target. Its clip is empty on frame 1 and filled on frame 2 or, if it has a fill
/// animation from "a2", on "a3".
struct Slot {
    std::string clip;
    Item item = 0;
    Flags filled;
    std::string zone;  ///< If it has a drop zone of its own.
    /// The target's stage while it waits for this slot, where each slot has a stage of its own.
    std::optional<Frame> stage;
};

bool allFilled(const std::vector<Slot>& slots);

class Content;

/// A child that a content's own steps, or a puzzle that they make, look up by themselves.
struct LookedUp {
    std::string path;
    std::vector<Frame> frames;  ///< Frames of its own timeline that code sends it to.
};

/// A name that a content looks up in the art. Contents keep these beside their steps, names only, so that a
/// test can hold every game's descriptions to the baked manifests without playing them.
struct ArtName {
    enum Kind {
        frame,   ///< `on` is a frame of the clip's own timeline.
        child,   ///< `path` is a child or descendant, looked up while the clip is on `on`.
        mirror,  ///< A child, as above, that mirrors `content`.
        scene,   ///< `path` is a scene of the game, which the content leads to.
    };
    Kind kind = frame;
    Frame on = 1;
    std::string path;
    std::shared_ptr<const Content> content;  ///< The child's own content, if it has one.
    bool mirrored = true;                    ///< A mirror of the content looks it up as well.
    int frames = 0;                          ///< The fewest frames that the child's timeline may have.
};

/// What a clip does on its frames: a scene, a target, a lock or an examine view. It keeps no state;
/// every stage follows from the game's flags, so the same description also drives the room's mirror.
///
///     Content().at("a1").skipIf(s.shovel_hitted, "a3").animation("a2", "a3").reward({...})
///
/// Steps belong to the frame last named, at first frame 1. They run in order each time the frame is
/// shown, until one of them moves the clip on or removes it.
class Content {
public:
    using Step = std::function<void(Game&, Clip&)>;

    // Frames. Each of these names the frame that the steps after it belong to.
    /// A stage on which the clip rests.
    Content& at(Frame frame);
    /// A frame that an animation runs through; the clip does not stop there.
    Content& passing(Frame frame);
    /// The clip holds the input lock from `from` until it comes to `rest`. What follows belongs to `rest`.
    Content& animation(Frame from, Frame rest);
    /// The ending: play stops at `from`, and `last` leads to the end page. A continue once the escape has
    /// begun (`Description::escaped`) goes straight to `last`, before any other step of frame 1 runs. What
    /// follows belongs to `last`.
    Content& escape(Frame from, Frame last);
    /// The same ending for a game whose score runs on to the end page: from `from` input is locked, ad breaks
    /// stop at `adsStop`, and the rest of play is left as it is.
    Content& escapeScoring(Frame from, Frame adsStop, Frame last);

    // Steps that a mirror shows as well.
    Content& skipIf(Condition done, Frame stage);
    Content& hideIf(Condition gone, std::string child);
    Content& door(Door door);
    Content& reward(Reward reward);
    Content& slots(std::vector<Slot> slots);
    /// A target whose stages count its filled slots: on each slot's `stage`, the target goes on to the next
    /// slot's once that slot is filled, and after the last to `full`. The filled slots are the stages' own
    /// pictures; a slot clip shows only its fill, from "a2" to `slotFilled`. What follows belongs to `full`.
    Content& slotsInTurn(const std::vector<Slot>& slots, Frame full, Frame slotFilled);
    /// Gives a child, or a descendant, its own content.
    Content& child(std::string path, Content content);
    /// Makes a child the mirror of some content: it shows the stage reached, and does nothing.
    Content& mirror(std::string path, Content content);
    Content& show(Step step);

    // Steps that a mirror leaves out.
    Content& sets(Flags flags);
    Content& playIf(Condition due, Frame from);
    Content& dials(DialLock lock);
    /// The dial lock's whole course, from the frame last named, where its dials wait: a lock already solved
    /// goes on to `rest` at once, and solving it plays its opening from `lock.opening.plays` to `rest`.
    /// What follows belongs to `rest`.
    Content& dialLock(Condition solved, DialLock lock, Frame rest);
    /// A lock that waits for several clues shows one mark for each: its child "clue<n>" rests on frame 2
    /// once the n-th clue holds, and on frame 1 before; and its caption "clues", which counts them, rests on
    /// frame k+1 while k of them hold. A room's mirror, too small for them, shows none.
    Content& clueMarks(std::vector<Condition> clues);
    Content& order(OrderLock lock);
    /// The item's icon takes the look that its examine view's `revealed` calls for.
    Content& reveals(Item item);
    /// The clip lets go of the input lock, which its opening or a drop on it has taken.
    Content& releasesInput();
    /// A child that leads to another scene until that scene is finished.
    Content& hotspot(std::string child, std::string scene, Condition finished = {});
    Content& run(Step step);
    Content& run(Action action);
    /// Names, and does nothing else: what the steps of the frame last named, or a puzzle that they make, look
    /// up by themselves, so that the art contract holds those names as well.
    Content& looksUp(const std::vector<LookedUp>& children);

    /// Adds all the steps of another content, each on its own frame. The steps after it belong to the frame
    /// that `more` ended on, as if its chain went on here.
    Content& followedBy(const Content& more);

    /// The frames, children and scenes that the steps name, in order.
    const std::vector<ArtName>& names() const { return names_; }

    /// Gives the clip its scripts and starts it. A clip that has frame scripts already is a programming
    /// error: throws std::logic_error.
    void bind(Game& game, Clip& clip, bool asMirror = false) const;

private:
    struct Moment {
        Frame frame = 1;
        int offset = 0;
    };
    struct Entry {
        Moment moment;
        std::function<void(Game&, Clip&, bool asMirror)> act;
    };

    Content& add(decltype(Entry::act) act);
    /// The ending's course, once `from` has done what the game's ending does there.
    Content& endsOn(Frame last);
    Content& namesFrame(Frame frame);
    /// A child that a mirror of the content looks up as well.
    Content& namesChild(std::string path, std::shared_ptr<const Content> content = nullptr,
                        ArtName::Kind kind = ArtName::child);
    /// Children that only the content itself looks up, in steps that a mirror leaves out.
    Content& namesOwnChildren(const std::vector<std::string>& paths);
    Content& namesScene(std::string scene);

    Moment moment_;
    std::vector<Entry> entries_;
    std::optional<Frame> ending_;  ///< The last frame of its ending, if it is an exit.
    std::vector<ArtName> names_;
};

}  // namespace engine
