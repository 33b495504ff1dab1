#include "games/brastovine/puzzles.h"

#include <cctype>

#include "display/stage.h"
#include "engine/game.h"

namespace brastovine {

using namespace engine;

namespace {

class Keypad {
public:
    Keypad(Game& game, Clip& door, std::string code, Opening opening)
        : game_(game),
          door_(door),
          pad_(door["keypad"]),
          code_(std::move(code)),
          opening_(std::move(opening)) {
        pad_["numberbox"].arm(Event::Click, [this] { numberbox_fun(); });
        Content().animation("a2", pad_.totalFrames()).run([this] { Main_Fun(); }).bind(game, pad_);
    }

private:
    static constexpr std::string_view kDigits = "0123456789";

    Clip& key(char digit) const { return pad_[std::string{'n', digit}]; }
    std::string& display() const { return pad_["txt"].text; }

    /// Lifts the cover.
    void numberbox_fun() {
        pad_["numberbox"].disarm();
        pad_.gotoAndPlay("a2");
    }

    /// Arms the keys.
    void Main_Fun() {
        for (const char digit : kDigits) key(digit).arm(Event::Click, [this, digit] { display() += digit; });
        pad_["red_btn"].arm(Event::Click, [this] { display().clear(); });
        pad_["green_btn"].arm(Event::Click, [this] { greenbtn_fun(); });
    }

    void greenbtn_fun() {
        if (display() != code_ || !opening_.clue.allows()) return display().clear();
        for (const char digit : kDigits) key(digit).disarm();
        pad_["red_btn"].disarm();
        pad_["green_btn"].disarm();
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
        for (const std::string& name : numbered("txt", static_cast<int>(word_.size()))) {
            fields_.push_back(&lock[name]);
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i]->on(Event::Change, [this, i] { char_fun(i); });
            fields_[i]->on(Event::EraseEmpty, [this, i] { moveFocus(i, -1); });
        }
    }

private:
    /// Each window takes one letter, and passes the focus on to the next once it has it, so that typing
    /// the word fills the machine.
    void char_fun(std::size_t i) {
        std::string& text = fields_[i]->text;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!text.empty()) moveFocus(i, 1);
        check_fun();
    }

    /// To the window `by` places on from window i, if there is one.
    void moveFocus(std::size_t i, int by) const {
        const std::size_t to = i + static_cast<std::size_t>(by);
        if (to < fields_.size()) game_.stage().pointer().focusOn(*fields_[to]);
    }

    void check_fun() {
        const auto holds = [](const Clip* field, char letter) { return field->text == std::string{letter}; };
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

void rotate_fun(Clip& piece) {
    piece.disarm();
    piece.gotoAndPlay("a2");
}

}  // namespace

Content::Step keypad(const std::string& code, const Opening& opening) {
    return [=](Game& game, Clip& door) { door.attach<Keypad>(game, door, code, opening); };
}

Content::Step letterFields(const std::string& word, const Opening& opening) {
    return [=](Game& game, Clip& lock) { lock.attach<LetterFields>(game, lock, word, opening); };
}

Content::Step turningPieces(Opening opening) {
    return [opening = std::move(opening)](Game& game, Clip& lock) {
        const std::vector<std::string> names = numbered("a", 4);
        const Action check_fun = [&game, &lock, names, opening] {
            const auto inPlace = [&](const std::string& name) { return lock[name].currentLabel() == "a3"; };
            if (std::ranges::all_of(names, inPlace)) opening.start(game, lock);
        };
        for (const std::string& name : names) {
            Clip& piece = lock[name];
            piece.arm(Event::Click, [&piece] { rotate_fun(piece); });
            Content().animation("a2", "a3").run(check_fun).bind(game, piece);
        }
    };
}

}  // namespace brastovine
