#pragma once

#include <gmock/gmock.h>

#include "platform/storage.h"
#include "tools/replay/player.h"

using namespace std::chrono_literals;
using platform::Json;

/// The baked art, read once for all tests.
platform::ArtFolder& bakedArt();

/// A test that plays the whole app by route steps. A step that does not hold fails the test.
class PlayTest : public testing::Test {
protected:
    explicit PlayTest(replay::Player::GameMaker games = app::games)
        : player(bakedArt(), files, std::move(games)) {}

    /// Steps, one a line or separated by semicolons.
    void play(std::string steps);
    /// Sends the app to the background and back, and gives the record that this saved.
    Json save();
    /// Saves, kills the process, and continues the same game.
    void saveAndResume();
    /// The same, and gives the frame that the clip had as the continued game showed its first scene,
    /// before any frame of it had been drawn.
    int resumeShowing(const std::string& clip);

    platform::headless::MemoryFiles files;
    replay::Player player;
};

/// A test of one game, which can play that game's walkthrough up to one of its headings.
class GameTest : public PlayTest {
protected:
    explicit GameTest(std::string game) : game_(std::move(game)) {}

    /// Plays games/<game>/walkthrough.play up to the comment line "# <heading>".
    void playUpTo(const std::string& heading);

    /// A look that an item's icon takes on in play.
    struct Look {
        std::string heading;  ///< Of the walkthrough, from which the steps go on.
        std::string steps;
        std::string icon;
        int frame = 2;
    };
    /// Plays each look from a new game, then saves and continues: the icon has the frame from the first
    /// scene that the continued game shows, and keeps it.
    void expectLooksComeBack(const std::vector<Look>& looks);

    /// Taps the button that steps the dial as a quick finger does, every press and release a frame after the
    /// last and at one point: each tap steps the dial by `step`.
    void expectQuickTapsCount(const std::string& button, const std::string& dial, int taps, int step = 1);

    /// Taps `pick` on a board, which rings the piece `picked`, and then `refused`, to which that piece may
    /// not move: a mark lies over `refused` for a moment. Whether the ring stays is the board's own rule.
    void expectPickAndRefusalShown(const std::string& pick, const std::string& picked,
                                   const std::string& refused);

private:
    std::string game_;
};
