/*
 * Plays the part of a game inside the launcher and writes what happens to it into a `Memory` that
 * the test owns. `sixOf` hands the launcher factories whose games share that one `Memory`, so the
 * record outlives any single game. The saved countdown links one game to the next: `saveFun`
 * stores it, the load button reads it and the end page clears it.
 */
#pragma once

#include "display/stage.h"
#include "launcher/hosted_game.h"

/// The least that the launcher can host: one scene, a row of controls, a text field, and a tally of what was
/// asked of it.
class FixtureGame : public launcher::HostedGame {
public:
    struct Memory {
        std::vector<int> created;  ///< The slots, in order.
        int saves = 0;
        int timeouts = 0;
        // Empty means that there is nothing to continue; 0 is a saved value like any other.
        std::optional<double> savedCountdown;
    };

    static launcher::GameList sixOf(Memory& memory) {
        // Entry 0 is a blank, so that the index of an entry is its slot number, 1 to 6.
        launcher::GameList slots(1);
        for (int slot = 1; slot <= 6; ++slot) {
            const auto create = [&memory, slot](const launcher::Host& host) {
                memory.created.push_back(slot);
                return std::make_unique<FixtureGame>(host, memory);
            };
            slots.push_back({create, "Game" + std::to_string(slot)});
        }
        return slots;
    }

    FixtureGame(const launcher::Host& host, Memory& memory) : HostedGame(host.stage, art()), memory_(memory) {
        using display::Event;
        // `host` is copied, as the script may run after the constructor's reference has gone.
        setScript(launcher::kPlayPage, [this, host] {
            gametimeStart = false;
            score = 0;
            (*this)["loadbtn"].gotoAndStop(memory_.savedCountdown ? 2 : 1);
            host.ButtonClickFun();
        });
        setScript(launcher::kEndPage, [this] { memory_.savedCountdown.reset(); });
        (*this)["play_btn"].arm(Event::Down, [this] { gotoAndStop(launcher::kInstructionsPage); });
        (*this)["exit"].arm(Event::Down, [this] { gotoAndStop(launcher::kEndPage); });
        (*this)["loadbtn"].arm(Event::Click, [this] {
            if (!memory_.savedCountdown) return;
            timeCnt = *memory_.savedCountdown;
            gotoAndStop(launcher::kFirstScene);
        });
        every(std::chrono::seconds(1), [&memory] { ++memory.timeouts; });
    }

    void saveFun() override {
        // Off the main page nothing is saved, so an ended game does not get back the countdown
        // that its end page cleared.
        if (currentLabel() != launcher::kFirstScene) return;
        ++memory_.saves;
        memory_.savedCountdown = timeCnt;
    }

private:
    static const display::Symbol& art() {
        static const display::Symbol kSymbol = [] {
            display::Symbol game{
                .frames = 5,
                .labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"finalpages", 5}}};
            for (const char* name : {"play_btn", "loadbtn", "next_btns", "again_btn", "nxt_level", "rateBtn",
                                     "more_btn", "hm_btn", "hint", "exit", "v3"}) {
                // Buttons 50 wide stand 60 apart, so that none overlaps the next: `play_btn` at 0,
                // `loadbtn` at 60, `v3` at 600.
                const double x = 60.0 * static_cast<double>(game.children.size());
                game.children.push_back(
                    {.name = name, .position = {x, 0}, .frames = 2, .hitArea = display::Rect{0, 0, 50, 50}});
            }
            game.children.push_back({.name = "word",
                                     .position = {0, 100},
                                     .hitArea = display::Rect{0, 0, 150, 50},
                                     .text = display::TextStyle{.editableLength = 3}});
            return game;
        }();
        return kSymbol;
    }

    Memory& memory_;
};
