/*
 * Runs the close-ups of a room, with at most one spot open at a time. Opening, closing and
 * entering a room all end in the same recording step, which updates the saved state, the close
 * button and the arrows, and then arms the spots anew. Taps and Down pass through an optional
 * delay during which input is locked.
 */
#include "engine/zoom.h"

#include "engine/game.h"

namespace engine {

void Zoom::enter(const Scene& scene) {
    reset();
    // With no scene set, recording and arming do nothing, so `TopCount` survives until the room is
    // entered again.
    if (scene.spots.empty()) return;  // An examine scene leaves the room's open spot on record.
    scene_ = &scene;
    Clip& room = game_.scene();
    // Looked up before anything is recorded, because recording a closed zoom sets `TopCount` to 0.
    const auto wasOpen = std::ranges::find(scene.spots, game_.state.TopCount.value, &Spot::number);

    if (!scene.closesSpots.empty()) {
        room[scene.closesSpots].arm(Event::Click, [this] {
            game_.playSound("Button");
            close();
        });
    }
    for (const Spot& spot : scene.spots) {
        if (room.alive()) spot.content.bind(game_, room[spot.clip]);
    }
    if (!room.alive()) return;
    wasOpen == scene.spots.end() ? record(nullptr) : open(*wasOpen, room[wasOpen->clip]);
}

void Zoom::arm() {
    if (!scene_) return;
    for (const Spot& spot : scene_->spots) {
        Clip& clip = game_.scene()[spot.clip];
        clip.buttonMode = false;
        // Arming is repeated after each change, so the old handler goes first; otherwise the other
        // spots would still react while one is open.
        clip.off(Event::Click, "zoom");
        if (open_ || spot.finished.holds()) continue;
        // The step opens the spot that was tapped, which is gone if the room is.
        clip.arm(
            Event::Click,
            [this, &spot, &clip] {
                step([this, &spot, tapped = display::ClipRef(&clip)] {
                    if (tapped) open(spot, *tapped);
                });
            },
            "zoom");
    }
}

void Zoom::open(const Spot& spot, Clip& clip) {
    // Must be read before the clip is raised, or closing could not put it back.
    depth_ = clip.depth();
    clip.raise();
    record(&spot);
    clip.gotoAndStop(spot.opensAt);
}

void Zoom::close() {
    step([this] {
        // Tested when the delay is over, since the spot may be gone by then.
        if (!open_) return;
        Clip& clip = *open_;
        open_ = {};
        clip.setDepth(depth_);
        clip.gotoAndStop(1);
        release();
    });
}

void Zoom::release() { record(nullptr); }

void Zoom::step(Action action) {
    const Time time = game_.description.navigation.zoomStep;
    if (time == Time::zero()) return action();
    Clip& room = game_.scene();
    game_.DisabledFunc(room);
    room.after(time, [this, &room, action = std::move(action)] {
        // Input is unlocked before the action runs, which balances the lock taken above.
        game_.EnabledFunc(room);
        action();
    });
}

void Zoom::record(const Spot* spot) {
    if (!scene_) return;
    MyVarCommon& state = game_.state;
    // Set before the spots are armed below, which depends on whether one is open.
    open_ = spot ? &game_.scene()[spot->clip] : nullptr;
    state.TopCount.value = spot ? spot->number : 0;
    state.HitClip.set(spot != nullptr);
    state.downPressed.set(spot != nullptr);
    if (spot) state.cframe.value = game_.currentFrame();

    if (!scene_->closesSpots.empty()) game_.scene()[scene_->closesSpots].visible = spot != nullptr;
    game_.BtnVisible_Fun();
    arm();
    runHook(game_.description.hooks.zoomChanged);
}

void Zoom::reset() {
    scene_ = nullptr;
    open_ = {};
}

}  // namespace engine
