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

    platform::headless::MemoryFiles files;
    replay::Player player;
};

/// A test of one game, which can play that game's walkthrough up to one of its headings.
class GameTest : public PlayTest {
protected:
    explicit GameTest(std::string game) : game_(std::move(game)) {}

    /// Plays games/<game>/walkthrough.play up to the comment line "# <heading>".
    void playUpTo(const std::string& heading);

private:
    std::string game_;
};
