/*
 * Builds three locks as content whose puzzle is wired up while the lock is shut. The keypad and
 * the letter fields are objects attached to the lock's clip, which keep the answer and the
 * opening; the turning pieces need only handlers. Each lock checks its clips after an input or an
 * animation, and starts the opening once they are right. Clips are found by name, so the lists of
 * parts must cover what the handlers use.
 */
#include "games/brastovine/puzzles.h"

#include <cctype>

#include "display/stage.h"
#include "engine/game.h"
#include "engine/patterns.h"

namespace brastovine {

using namespace engine;

namespace {

class Keypad {
public:
    // Only the cover takes clicks at first; the keys are armed when the pad's animation reaches
    // its last frame. The handlers keep `this`, so the object must stay where it was built.
    Keypad(Game& game, Clip& door, std::string code, Opening opening)
        : game_(game), door_(door), pad_(door[kPad]), code_(std::move(code)), opening_(std::move(opening)) {
        pad_[kCover].arm(Event::Click, [this] { numberbox_fun(); });
        Content().animation(kLifts, pad_.totalFrames()).run([this] { Main_Fun(); }).bind(game, pad_);
    }

    /// What it looks up in its door: the pad, with every part of it.
    static const std::vector<LookedUp>& parts() {
        // Built on the first call and shared after that: 15 entries, for the pad, its four other
        // parts and ten digits.
        static const std::vector<LookedUp> parts = [] {
            std::vector<LookedUp> all{{.path = kPad, .frames = {kLifts}}};
            for (const char* part : {kCover, kDisplay, kClear, kConfirm})
                all.push_back({.path = inPad(part)});
            for (const char digit : kDigits) all.push_back({.path = inPad(keyName(digit))});
            return all;
        }();
        return parts;
    }

private:
    static constexpr std::string_view kDigits = "0123456789";
    static constexpr const char* kPad = "keypad";
    static constexpr const char* kCover = "numberbox";
    static constexpr const char* kDisplay = "txt";
    static constexpr const char* kClear = "red_btn";
    static constexpr const char* kConfirm = "green_btn";
    /// The pad's frame from which its cover lifts.
    static constexpr const char* kLifts = "a2";

    static std::string keyName(char digit) { return std::string{'n', digit}; }
    static std::string inPad(const std::string& part) { return std::string(kPad) + "." + part; }

    Clip& key(char digit) const { return pad_[keyName(digit)]; }
    std::string& display() const { return pad_[kDisplay].text; }

    /// Lifts the cover.
    void numberbox_fun() {
        pad_[kCover].disarm();
        pad_.gotoAndPlay(kLifts);
    }

    /// Arms the keys.
    void Main_Fun() {
        for (const char digit : kDigits) key(digit).arm(Event::Click, [this, digit] { display() += digit; });
        pad_[kClear].arm(Event::Click, [this] { display().clear(); });
        pad_[kConfirm].arm(Event::Click, [this] { greenbtn_fun(); });
    }

    void greenbtn_fun() {
        // The right code is refused like a wrong one until the clue allows it, and both empty the
        // display.
        if (display() != code_ || !opening_.clue.allows()) return display().clear();
        // The display still holds the code, so another confirm during the opening would start it
        // again.
        for (const char digit : kDigits) key(digit).disarm();
        pad_[kClear].disarm();
        pad_[kConfirm].disarm();
        opening_.start(game_, door_);
    }

    Game& game_;
    Clip& door_;
    Clip& pad_;
    std::string code_;
    Opening opening_;
};

class LetterFields {
public:
    LetterFields(Game& game, Clip& lock, std::string word, Opening opening)
        : game_(game), lock_(lock), word_(std::move(word)), opening_(std::move(opening)) {
        for (const std::string& name : fieldNames(word_)) fields_.push_back(&lock[name]);
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i]->on(Event::Change, [this, i] { char_fun(i); });
            fields_[i]->on(Event::EraseEmpty, [this, i] { moveFocus(i, -1); });
        }
    }

    /// What it looks up in its lock: a field for each letter.
    static std::vector<LookedUp> parts(const std::string& word) {
        std::vector<LookedUp> parts;
        for (std::string& name : fieldNames(word)) parts.push_back({.path = std::move(name)});
        return parts;
    }

private:
    static std::vector<std::string> fieldNames(const std::string& word) {
        return numbered("txt", static_cast<int>(word.size()));
    }

    /// Each window takes one letter, and passes the focus on to the next once it has it, so that typing
    /// the word fills the machine.
    void char_fun(std::size_t i) {
        std::string& text = fields_[i]->text;
        // The word is in capitals, so "t" must count as "T". The cast is needed because toupper is
        // undefined for a negative char.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // An erased window keeps the focus.
        if (!text.empty()) moveFocus(i, 1);
        check_fun();
    }

    /// To the window `by` places on from window i, if there is one.
    void moveFocus(std::size_t i, int by) const {
        // A step of -1 becomes the largest size_t and the sum wraps: from window 2 it gives 1,
        // from window 0 a number past the end, which the next test turns away just as it does a
        // step beyond the last window.
        const std::size_t to = i + static_cast<std::size_t>(by);
        if (to < fields_.size()) game_.stage().pointer().focusOn(*fields_[to]);
    }

    void check_fun() {
        const auto holds = [](const Clip* field, char letter) { return field->text == std::string{letter}; };
        // Each field must hold exactly its one letter. If the word is right but the clue isn't
        // allowed yet, the letters stay, and it takes a further change to check them again.
        if (!std::ranges::equal(fields_, word_, holds) || !opening_.clue.allows()) return;
        for (Clip* field : fields_) field->disarm();
        opening_.start(game_, lock_);
    }

    Game& game_;
    Clip& lock_;
    std::string word_;
    Opening opening_;
    std::vector<Clip*> fields_;
};

// The turning pieces, "a1" to "a4": a tap turns one from kTurns, and it rests in place on kInPlace.
constexpr const char* kPiece = "a";
constexpr int kPieces = 4;
constexpr const char* kTurns = "a2";
constexpr const char* kInPlace = "a3";

std::vector<LookedUp> pieceParts() {
    std::vector<LookedUp> parts;
    for (std::string& name : numbered(kPiece, kPieces))
        parts.push_back({.path = std::move(name), .frames = {kTurns, kInPlace}});
    return parts;
}

// Disarmed first, or a second tap would send the piece back to the start of its turn.
void rotate_fun(Clip& piece) {
    piece.disarm();
    piece.gotoAndPlay(kTurns);
}

/// A lock whose puzzle, which `arm` gives it, looks up `parts` in its clip while it is shut.
Content lockWith(Condition solved, const std::vector<LookedUp>& parts, Content::Step arm) {
    return Content().looksUp(parts).followedBy(lock(std::move(solved), std::move(arm)));
}

}  // namespace

Content keypad(Condition solved, const std::string& code, const Opening& opening) {
    return lockWith(std::move(solved), Keypad::parts(),
                    [=](Game& game, Clip& door) { door.attach<Keypad>(game, door, code, opening); });
}

Content letterFields(Condition solved, const std::string& word, const Opening& opening) {
    return lockWith(std::move(solved), LetterFields::parts(word),
                    [=](Game& game, Clip& lock) { lock.attach<LetterFields>(game, lock, word, opening); });
}

Content turningPieces(Condition solved, Opening opening) {
    return lockWith(std::move(solved), pieceParts(), [opening = std::move(opening)](Game& game, Clip& lock) {
        const std::vector<std::string> names = numbered(kPiece, kPieces);
        // Runs as each piece comes to rest, so the last to arrive starts the opening: with three
        // on "a3" and one still on its first frame it does nothing. Unlike the other two locks, it
        // doesn't ask the clue itself.
        const Action check_fun = [&game, &lock, names, opening] {
            const auto inPlace = [&](const std::string& name) {
                return lock[name].currentLabel() == kInPlace;
            };
            if (std::ranges::all_of(names, inPlace)) opening.start(game, lock);
        };
        for (const std::string& name : names) {
            Clip& piece = lock[name];
            piece.arm(Event::Click, [&piece] { rotate_fun(piece); });
            Content().animation(kTurns, kInPlace).run(check_fun).bind(game, piece);
        }
    });
}

}  // namespace brastovine
