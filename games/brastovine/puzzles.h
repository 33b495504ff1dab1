#pragma once

#include "engine/content.h"

// The locks that only Brastovine has. Each is a step that arms the lock's clip, which plays its
// opening once it is solved.
namespace brastovine {

/// Behind a cover, digits to key in and confirm.
engine::Content::Step keypad(const std::string& code, const engine::Opening& opening);

/// A text field for each letter of the word, which is in capitals.
engine::Content::Step letterFields(const std::string& word, const engine::Opening& opening);

/// Four pieces, each of which a tap turns into place.
engine::Content::Step turningPieces(engine::Opening opening);

}  // namespace brastovine
