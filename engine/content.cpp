/*
 * Builds, by chained calls, a list of steps for the frames of a clip, and beside it a list of the
 * names that the steps ask of the art. passing() and at() set the moment that the calls after them
 * attach to, so the order of the chain matters. bind() then groups the steps by frame and installs
 * them as scripts on an actual clip. Steps added by show() also run in a mirror, which displays a
 * state without playing it; those added by run() do not.
 */
#include "engine/content.h"

#include "engine/game.h"

namespace engine {
namespace {

void hide(const Clip& clip, const Reward& reward) {
    clip[reward.clip].disarm();
    clip[reward.clip].visible = false;
    for (const std::string& name : reward.beside) clip[name].visible = false;
}

void take(Game& game, const Clip& clip, const Reward& reward) {
    // The flags are set before the hook and the inventory run, so both find the reward taken
    // already.
    reward.taken.set();
    hide(clip, reward);
    runHook(reward.also);
    game.inventory.take(reward.item, reward.beforeFlight);
}

}  // namespace

bool allFilled(const std::vector<Slot>& slots) {
    // An empty list counts as filled.
    return std::ranges::all_of(slots, [](const Slot& slot) { return slot.filled.all(); });
}

Content& Content::add(decltype(Entry::act) act) {
    // The step keeps a copy of the current moment, so a later passing() does not move it.
    entries_.push_back({moment_, std::move(act)});
    return *this;
}

Content& Content::namesFrame(Frame frame) {
    names_.push_back({.kind = ArtName::frame, .on = std::move(frame)});
    return *this;
}

Content& Content::namesChild(std::string path, std::shared_ptr<const Content> content, ArtName::Kind kind) {
    names_.push_back(
        {.kind = kind, .on = moment_.frame, .path = std::move(path), .content = std::move(content)});
    return *this;
}

Content& Content::namesOwnChildren(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        names_.push_back({.kind = ArtName::child, .on = moment_.frame, .path = path, .mirrored = false});
    }
    return *this;
}

Content& Content::namesScene(std::string scene) {
    names_.push_back({.kind = ArtName::scene, .on = moment_.frame, .path = std::move(scene)});
    return *this;
}

Content& Content::show(Step step) {
    return add([step = std::move(step)](Game& game, Clip& clip, bool /*asMirror*/) { step(game, clip); });
}

Content& Content::run(Step step) {
    return add([step = std::move(step)](Game& game, Clip& clip, bool asMirror) {
        if (!asMirror) step(game, clip);
    });
}

Content& Content::run(Action action) {
    return run([action = std::move(action)](Game&, Clip&) { action(); });
}

Content& Content::looksUp(const std::vector<LookedUp>& children) {
    for (const LookedUp& child : children) {
        std::shared_ptr<Content> frames;
        if (!child.frames.empty()) {
            // This content is never bound: it just carries the frame names that the child must
            // have.
            frames = std::make_shared<Content>();
            for (const Frame& frame : child.frames) frames->namesFrame(frame);
        }
        names_.push_back({.kind = ArtName::child,
                          .on = moment_.frame,
                          .path = child.path,
                          .content = frames,
                          .mirrored = false});
    }
    return *this;
}

Content& Content::passing(Frame frame) {
    // Starts a fresh moment, so an offset from the one before does not carry over. The frame is
    // copied here because the next line moves it away.
    moment_ = {frame};
    return namesFrame(std::move(frame));
}

Content& Content::at(Frame frame) {
    // The stop is the first step added by this call, so the steps chained after it find the clip
    // at rest and may still send it elsewhere. Being a show() step, it halts a mirror too.
    return passing(std::move(frame)).show([](Game&, Clip& clip) { clip.stop(); });
}

Content& Content::animation(Frame from, Frame rest) {
    // Input is locked as the animation starts and released on `rest`. The moment stays on `rest`
    // afterwards, so the calls that follow attach there.
    passing(std::move(from)).run([](Game& game, Clip& clip) { game.DisabledFunc(clip); });
    // Input comes back on the resting frame itself, in the turn in which its steps run.
    passing(rest).releasesInput();
    return at(std::move(rest));
}

Content& Content::escape(Frame from, Frame last) {
    passing(std::move(from)).run([](Game& game, Clip&) { game.beginEscape(); });
    return endsOn(std::move(last));
}

Content& Content::escapeScoring(Frame from, Frame adsStop, Frame last) {
    passing(std::move(from)).run([](Game& game, Clip& clip) { game.DisabledFunc(clip); });
    passing(std::move(adsStop)).run([](Game& game, Clip&) { game.stopAdBreaks(); });
    return endsOn(std::move(last));
}

Content& Content::endsOn(Frame last) {
    namesFrame(last);
    // Remembered so that bind() can send the clip straight here when the game has been escaped
    // already.
    ending_ = last;
    return at(std::move(last)).run([](Game& game, Clip&) { game.gotoAndStop(launcher::kEndPage); });
}

Content& Content::skipIf(Condition done, Frame stage) {
    namesFrame(stage);
    // Put this before the steps it should prevent: once the clip stands on another frame, bind()
    // drops the rest of this frame's steps. It applies to mirrors as well, so they show the same
    // stage.
    return show([done = std::move(done), stage = std::move(stage)](Game&, Clip& clip) {
        if (done.holds()) clip.gotoAndStop(stage);
    });
}

Content& Content::playIf(Condition due, Frame from) {
    namesFrame(from);
    return run([due = std::move(due), from = std::move(from)](Game&, Clip& clip) {
        if (due.holds()) clip.gotoAndPlay(from);
    });
}

Content& Content::hideIf(Condition gone, std::string child) {
    namesChild(child);
    return show([gone = std::move(gone), child = std::move(child)](Game&, Clip& clip) {
        // Assigned both ways, so a child comes back if the condition no longer holds when the
        // script runs again.
        clip[child].visible = !gone.holds();
    });
}

Content& Content::clueMarks(std::vector<Condition> clues) {
    namesOwnChildren(numbered("clue", static_cast<int>(clues.size()))).namesOwnChildren({"clues"});
    return run([clues = std::move(clues)](Game&, Clip& clip) {
        int seen = 0;
        for (std::size_t n = 0; n < clues.size(); ++n) {
            const bool holds = clues[n].holds();
            seen += holds ? 1 : 0;
            clip["clue" + std::to_string(n + 1)].gotoAndStop(holds ? 2 : 1);
        }
        // One frame past the number seen: if the first and third of three clues hold, their marks
        // stand on 2, 1 and 2, and "clues" on frame 3.
        clip["clues"].gotoAndStop(seen + 1);
    });
}

Content& Content::door(Door door) {
    // A door that has been opened goes straight to where it leads, before the step below could arm
    // it again. The flags are copied into the condition because `door` is moved later.
    skipIf([opens = door.opens] { return opens.any(); }, door.leadsTo).namesOwnChildren({door.clip});
    if (door.plays) namesFrame(*door.plays);
    return run([door = std::move(door)](Game&, Clip& clip) {
        clip[door.clip].arm(door.event, [door, &clip] {
            // Set before the clip moves, so scripts on the frames it reaches see the door as open.
            door.opens.set();
            clip[door.clip].disarm();
            door.plays ? clip.gotoAndPlay(*door.plays) : clip.gotoAndStop(door.leadsTo);
        });
    });
}

Content& Content::reward(Reward reward) {
    // A mirror hides a reward that is taken, and what lies beside it.
    namesChild(reward.clip);
    for (const std::string& name : reward.beside) namesChild(name);
    // Added by add() and not run(), because a mirror has to hide a taken reward although it must
    // not arm one that is still there.
    return add([reward = std::move(reward)](Game& game, Clip& clip, bool asMirror) {
        if (reward.taken.any()) return hide(clip, reward);
        if (asMirror) return;
        // The reward's own event wins; without one, an item that stacks uses takePiece and any
        // other uses take.
        const Handling& usual = game.description.handling;
        const Event event =
            reward.event.value_or(game.inventory.stack(reward.item) ? usual.takePiece : usual.take);
        clip[reward.clip].arm(event, [&game, &clip, reward] { take(game, clip, reward); });
    });
}

Content& Content::slots(std::vector<Slot> slots) {
    for (Slot& slot : slots) {
        namesChild(slot.clip);
        // Refers to the name that namesChild() has just added, so nothing may be added between the
        // two lines.
        names_.back().frames = 2;  // Filled on frame 2, or after its animation.
        add([slot = std::move(slot)](Game& game, Clip& clip, bool asMirror) {
            Clip& place = clip[slot.clip];
            const bool animated = place.symbol().labels.contains("a2");
            // Bound before the jump below, so that a3 has its script when a filled slot is sent
            // there. The temporary content may go afterwards, since bind() copies the steps into
            // the clip.
            if (animated) Content().animation("a2", "a3").bind(game, place, asMirror);
            if (slot.filled.any()) place.gotoAndStop(animated ? Frame("a3") : Frame(2));
        });
    }
    return *this;
}

Content& Content::slotsInTurn(const std::vector<Slot>& slots, Frame full, Frame slotFilled) {
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // Each slot needs a stage of its own, since it is dereferenced here. With three slots of
        // which the first two are filled, the clip skips from the first stage to the second and on
        // to the third, where it rests; filling the last one leads to `full`.
        const Frame next = n + 1 < slots.size() ? *slots[n + 1].stage : full;
        const Condition filled = [flags = slots[n].filled] { return flags.any(); };
        at(*slots[n].stage).skipIf(filled, next).looksUp({{slots[n].clip, {"a2", slotFilled}}});
    }
    // Leaves the moment on `full`, so the calls that follow describe the finished state.
    return passing(std::move(full));
}

Content& Content::child(std::string path, Content content) {
    // The list of names and the step share one unchanging content, as do copies of this one.
    auto shared = std::make_shared<const Content>(std::move(content));
    namesChild(path, shared);
    return add([path = std::move(path), content = std::move(shared)](Game& game, Clip& clip, bool asMirror) {
        content->bind(game, clip[path], asMirror);
    });
}

Content& Content::mirror(std::string path, Content content) {
    auto shared = std::make_shared<const Content>(std::move(content));
    namesChild(path, shared, ArtName::mirror);
    return show([path = std::move(path), content = std::move(shared)](Game& game, Clip& clip) {
        // Bound as a mirror even where the enclosing clip is not one, so its run() steps stay out:
        // nothing in them sets flags or takes input.
        content->bind(game, clip[path], /*asMirror=*/true);
    });
}

Content& Content::sets(Flags flags) {
    return run([flags = std::move(flags)] { flags.set(); });
}

Content& Content::dials(DialLock lock) {
    // Each dial has to show every face that an answer asks of it.
    for (std::size_t n = 0; n < lock.dials.size(); ++n) {
        int faces = 0;
        // The highest face over all answers: for {3, 1} and {2, 5} the first dial needs 3 faces
        // and the second 5. An answer too short to reach this dial counts as 0.
        for (const std::vector<int>& answer : lock.answers)
            faces = std::max(faces, n < answer.size() ? answer[n] : 0);
        names_.push_back({.kind = ArtName::child,
                          .on = moment_.frame,
                          .path = lock.dials[n],
                          .mirrored = false,
                          .frames = faces});
    }
    // The names are collected while the lock is whole, since the step below takes it over.
    namesOwnChildren(lock.forward).namesOwnChildren(lock.back);
    namesFrame(lock.opening.plays);
    return run([lock = std::move(lock)](Game& game, Clip& clip) { lock.arm(game, clip); });
}

Content& Content::dialLock(Condition solved, DialLock lock, Frame rest) {
    // Copied out first, because dials() takes the lock away before animation() needs the frame.
    Frame opens = lock.opening.plays;
    // The skip comes before the arming, so a solved lock goes to `rest` and its dials stay
    // unarmed.
    skipIf(std::move(solved), rest).dials(std::move(lock));
    return animation(std::move(opens), std::move(rest));
}

Content& Content::order(OrderLock lock) {
    namesOwnChildren(lock.buttons).namesFrame(lock.opening.plays);
    return run([lock = std::move(lock)](Game& game, Clip& clip) { lock.arm(game, clip); });
}

Content& Content::reveals(Item item) {
    return run([item](Game& game, Clip&) { game.inventory.showLook(item); });
}

Content& Content::releasesInput() {
    return run([](Game& game, Clip& clip) { game.EnabledFunc(clip); });
}

Content& Content::hotspot(std::string child, std::string scene, Condition finished) {
    namesOwnChildren({child}).namesScene(scene);
    return run([child = std::move(child), scene = std::move(scene), finished = std::move(finished)](
                   Game& game, Clip& clip) {
        Clip& hotspot = clip[child];
        if (finished.holds()) return hotspot.disarm();
        hotspot.arm(Event::Click, [&game, &hotspot, scene] {
            // Disarmed before the step to the scene, so a second click cannot start it again.
            hotspot.disarm();
            game.stepTo(scene);
        });
    });
}

Content& Content::followedBy(const Content& more) {
    // The steps carry their own moments, so they can be appended as they are; on a shared frame
    // they run after those already here.
    entries_.insert(entries_.end(), more.entries_.begin(), more.entries_.end());
    names_.insert(names_.end(), more.names_.begin(), more.names_.end());
    moment_ = more.moment_;
    // An ending set earlier stays if `more` has none.
    if (more.ending_) ending_ = more.ending_;
    return *this;
}

void Content::bind(Game& game, Clip& clip, bool asMirror) const {
    // A second content would run beside the first, or silently in place of it.
    if (clip.hasScripts()) throw std::logic_error("'" + clip.path() + "' has its content already");
    // Keyed by frame number, so steps given for a label and for its number meet in one script, in
    // the order in which they were added.
    std::map<int, std::vector<decltype(Entry::act)>> scripts;
    if (ending_) {
        // A game saved during its ending is over: before anything else of the clip is set up, it rests at the
        // end.
        scripts[1].push_back([last = *ending_](Game& game, Clip& clip, bool /*asMirror*/) {
            // It stands first in frame 1's script, and once it has moved the clip on, the check
            // below drops the other steps of that frame.
            if (game.description.escaped.holds()) clip.gotoAndStop(last);
        });
    }
    for (const Entry& entry : entries_) {
        // Labels are resolved against this clip, so one content can serve clips whose labels lie
        // on different frames. A label on frame 12 with an offset of 1 gives the script of frame
        // 13.
        scripts[clip.frameNumber(entry.moment.frame) + entry.moment.offset].push_back(entry.act);
    }
    for (auto& script : scripts) {
        // The script holds references to the game and the clip but its own copies of the steps, so
        // the game has to outlive it while the content need not.
        clip.setScript(script.first,
                       [&game, &clip, asMirror, frame = script.first, steps = std::move(script.second)] {
                           for (const auto& step : steps) {
                               // Checked before each step, since the one before may have removed
                               // the clip or sent it to another frame, where these steps do not
                               // belong.
                               if (clip.alive() && clip.currentFrame() == frame) step(game, clip, asMirror);
                           }
                       });
    }
    // The clip already stands on a frame, so that frame's new script is run here and does not wait
    // for the clip to enter it again.
    clip.runScript();
}

}  // namespace engine
