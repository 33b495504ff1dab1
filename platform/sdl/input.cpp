/*
 * Turns SDL events into pointer moves, presses, releases and typing on the stage. Mouse positions
 * in window pixels and finger positions from 0 to 1 are both scaled to stage units, and one finger
 * at a time drives the pointer from its touch to its lifting.
 */
#include "platform/sdl/input.h"

namespace platform::sdl {
namespace {

using display::kStageRect;

display::Point onStage(int x, int y, SDL_Window& window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    // The middle of the window is the middle of the stage at any window size; a size of 0 counts
    // as 1 to avoid a division by zero.
    return {x * kStageRect.width / std::max(width, 1), y * kStageRect.height / std::max(height, 1)};
}

}  // namespace

void Input::handle(const SDL_Event& event, SDL_Window& window, display::Stage& stage) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events, which would move the pointer twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            stage.movePointer(onStage(event.motion.x, event.motion.y, window));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        stage.movePointer(onStage(event.button.x, event.button.y, window));
        event.type == SDL_MOUSEBUTTONDOWN ? stage.pressPointer() : stage.releasePointer();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, stage); break;
    case SDL_TEXTINPUT: stage.typeText(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) stage.eraseCharacter();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Its lifting may never be reported, and nothing stays under a finger that has gone.
        if (finger_) stage.leavePointer();
        finger_.reset();
        break;
    default: break;
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& touch, display::Stage& stage) {
    if (touch.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
    // Drops a second finger's events, and also moves and liftings while no finger is held.
    if (finger_ != touch.fingerId) return;
    stage.movePointer({touch.x * kStageRect.width, touch.y * kStageRect.height});
    if (touch.type == SDL_FINGERDOWN) stage.pressPointer();
    if (touch.type == SDL_FINGERUP) {
        finger_.reset();
        stage.releasePointer();
        stage.leavePointer();
    }
}

}  // namespace platform::sdl
