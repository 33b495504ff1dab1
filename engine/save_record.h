#pragma once

#include <string>
#include <vector>

namespace platform {
class Record;
}

namespace engine {

class Game;

/// A game's record: the engine keys, then the progress keys of its state class.
class SaveRecord {
public:
    SaveRecord(Game& game, platform::Record& so) : game_(game), so(so) {}

    /// Writes every key and flushes.
    void write();
    /// Reads the record into a game that has just been reset; absent keys keep their new-game values.
    /// Every stored key is checked before any is taken: false if there is nothing to continue or the
    /// record makes no sense, and the game is then as it was.
    bool read();
    /// Not flushed: it reaches storage with the next save.
    void noteContinuePoint(int frame);
    void clear();

private:
    struct Key;
    std::vector<Key> keys() const;

    Game& game_;
    platform::Record& so;
};

}  // namespace engine
