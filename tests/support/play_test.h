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
    /// Plays games/<game>/walkthrough.play up to the comment line "# <heading>".
    void playWalkthrough(const std::string& game, const std::string& heading);
    /// Sends the app to the background and back, and gives the record that this saved.
    Json save();
    /// Saves, kills the process, and continues the same game.
    void saveAndResume();

    platform::headless::MemoryFiles files;
    replay::Player player;
};
