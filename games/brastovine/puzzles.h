#pragma once

#include "engine/content.h"

// The locks that only Brastovine has. Each waits shut on its first frame, where its clip holds the puzzle,
// plays its opening from "a2" once it is solved, and rests open on "a3", to which further steps belong.
namespace brastovine {

/// Behind a cover, digits to key in and confirm.
engine::Content keypad(engine::Condition solved, const std::string& code, const engine::Opening& opening);

/// A text field for each letter of the word, which is in capitals.
engine::Content letterFields(engine::Condition solved, const std::string& word,
                             const engine::Opening& opening);

/// Four pieces, each of which a tap turns into place.
engine::Content turningPieces(engine::Condition solved, engine::Opening opening);

}  // namespace brastovine
