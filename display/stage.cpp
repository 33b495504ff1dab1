/*
 * Hands time and input on to the scheduler and the pointer, and ends each call by freeing the
 * clips removed in it and reporting a changed focus.
 */
#include "display/stage.h"

#include <utility>

namespace display {

void Stage::advanceTo(Time time) {
    do {
        removed_.clear();
    } while (scheduler_.runNext(time));
    endCall();
}

void Stage::movePointer(Point to) {
    pointer_.move(to);
    endCall();
}

void Stage::pressPointer() {
    pointer_.press();
    endCall();
}

void Stage::releasePointer() {
    pointer_.release();
    endCall();
}

void Stage::leavePointer() {
    pointer_.leave();
    endCall();
}

void Stage::typeText(std::string_view text) {
    pointer_.type(text);
    endCall();
}

void Stage::eraseCharacter() {
    pointer_.erase();
    endCall();
}

void Stage::endCall() {
    removed_.clear();
    const Clip* focus = pointer_.focus();
    // Stored before the signal goes out, so a listener that calls the stage again does not set it
    // off twice for one change.
    if (std::exchange(focus_, focus) != focus) focusChanged.emit();
}

}  // namespace display
