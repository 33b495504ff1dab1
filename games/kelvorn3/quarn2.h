#pragma once

#include "engine/game.h"
#include "games/kelvorn3/spots.h"
#include "games/kelvorn3/state.h"

namespace kelvorn3 {

/// For how long releases are ignored after any drop.
constexpr Time kDebounce = 100ms;

/// The frames of the examine panel.
enum Views { MaskView = 2, HolderView = 3, AnchorView = 4 };
/// The frames of both boards that follow the cover.
enum BoardStages { Sockets = 2, Filled = 3 };
/// The shell holder's frames, and its icon's: before and once all its shells are in.
constexpr int kHolderEmpty = 1;
constexpr int kHolderFull = 2;
/// The frames of a shell's mark on the holder's icon.
constexpr int kShellUnmarked = 1;
constexpr int kShellMarked = 2;

/// The bolt plate, the cabin's second spot, as its bolts find it in the scene: the last one out plays it on.
inline const std::string kBoltPlate = kCabin.content(2);
/// The clip of the plate's bolt of that number, from 1, in the order of `bolts()`.
inline std::string boltClip(int number) { return "b" + std::to_string(number); }

/// Kelvorn 3: a wreck of four rooms in a row, whose close-ups open in place.
class Quarn2 : public Game {
public:
    Quarn2(const launcher::Host& host, MyVar2& state);

private:
    // quarn2.cpp
    void describeHandling();
    void describeStacks();
    void settle();

    // views.cpp
    void describeExamineViews();
    Content shellHolder();
    void grantShellHolder();
    /// Shows the placed shells on the holder's icon.
    void StarVis1();
    /// The picture on the holder's icon, from the game's timeline.
    static std::string holderPicture();
    void describeHolderIcon();

    // rooms.cpp
    void addBow();
    void addDeck();
    void addCabin();
    void addHold();

    // boards.cpp
    Content boltPlate();
    Content conchCabinet();
    Content pearlBoard();
    Content exitGate();

    // drops.cpp
    void describeDrops();
    /// The slots of the three slot targets, which the drop table fills and their contents show.
    std::vector<Slot> conchSlots() const;
    std::vector<Slot> pearlSlots() const;
    std::vector<Slot> shellSlots() const;
    /// The flag of each of the plate's bolts, in the order in which they come off.
    std::array<Flag*, 4> bolts() const;
    bool spent(Item tool) const;
    Content toolUse(Item tool, int from, int rest);
    Content borrowing(Item tool, const Flag& done, int rest);

    MyVar2& s;
};

}  // namespace kelvorn3
