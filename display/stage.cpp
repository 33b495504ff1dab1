#include "display/stage.h"

namespace display {

void Stage::advanceTo(Time time) {
    do {
        removed_.clear();
    } while (scheduler_.runNext(time));
}

void Stage::movePointer(Point to) {
    pointer_.move(to);
    removed_.clear();
}

void Stage::pressPointer() {
    pointer_.press();
    removed_.clear();
}

void Stage::releasePointer() {
    pointer_.release();
    removed_.clear();
}

void Stage::typeText(std::string_view text) {
    pointer_.type(text);
    removed_.clear();
}

void Stage::eraseCharacter() {
    pointer_.erase();
    removed_.clear();
}

}  // namespace display
