/*
 * Checks how long a listener lives and what changes made during an emit do. A Connection owns its
 * listener: destroying, disconnecting or moving it decides who hears the next emit.
 */
#include "display/signal.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using display::Connection;
using display::Signal;
using testing::ElementsAre;

TEST(Signal, ListenersHearUntilTheirConnectionGoes) {
    Signal<int> signal;
    std::vector<std::string> heard;
    Connection first = signal.listen([&](int n) { heard.push_back("first " + std::to_string(n)); });
    std::optional<Connection> second =
        signal.listen([&](int n) { heard.push_back("second " + std::to_string(n)); });
    signal.emit(1);
    second.reset();
    signal.emit(2);
    // Moving hands the listening over, so "first" still hears 3 and falls silent only when the new
    // owner disconnects.
    Connection moved = std::move(first);
    signal.emit(3);
    moved.disconnect();
    signal.emit(4);
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "first 2", "first 3"));
}

// A removal works at once: "later" never gets its turn. An addition waits for the next emit, so
// "added" is heard once and not twice.
TEST(Signal, ChangesDuringAnEmitCountFromTheNextListenerOn) {
    Signal<> signal;
    std::vector<std::string> heard;
    bool addedOne = false;
    Connection later;
    Connection added;
    const Connection first = signal.listen([&] {
        heard.emplace_back("first");
        later.disconnect();
        // Lets only the first call add a listener.
        if (std::exchange(addedOne, true)) return;
        added = signal.listen([&] { heard.emplace_back("added"); });
    });
    later = signal.listen([&] { heard.emplace_back("later"); });
    signal.emit();
    signal.emit();
    EXPECT_THAT(heard, ElementsAre("first", "first", "added"));
}

TEST(Signal, ListenerMayRemoveItselfAndAConnectionMayOutliveItsSignal) {
    int calls = 0;
    Connection kept;
    {
        Signal<> signal;
        kept = signal.listen([&] {
            ++calls;
            kept.disconnect();
        });
        signal.emit();
        signal.emit();
    }
    // The signal is gone by now, and disconnecting again must do nothing.
    kept.disconnect();
    EXPECT_EQ(calls, 1);
}

}  // namespace
