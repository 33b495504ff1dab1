/*
 * A test fixture that is also the Library its own Stage loads scenes from. A test passes a symbol
 * to show, which stores it and asks the stage for a scene, and the stage gets that symbol back
 * through scene. Time moves only by pass.
 */
#pragma once

#include <gmock/gmock.h>

#include "display/stage.h"

using namespace display;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A stage for hand-made symbols.
class StageTest : public testing::Test, Library {
protected:
    /// A fully painted square with its corner at the origin.
    static Symbol square(std::string name, Point at, int size) {
        const double side = size;
        const Symbol paint{.picture = Picture{"square", {0, 0, side, side}, {size, {0}}, true}};
        return {.name = std::move(name), .position = at, .children = {paint}};
    }

    Clip& show(Symbol symbol) {
        next_ = std::make_shared<const Symbol>(std::move(symbol));
        return stage.root().addScene("next");
    }

    void pass(Time time) { stage.advanceTo(stage.now() + time); }

    void tap(Point at) {
        stage.movePointer(at);
        stage.pressPointer();
        stage.releasePointer();
    }

    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    std::vector<std::string> log;

private:
    // Ignores the name and gives the stored symbol away, so each one serves a single addScene.
    std::shared_ptr<const Symbol> scene(const std::string& /*name*/) override { return std::move(next_); }

    std::shared_ptr<const Symbol> next_;

protected:
    // Declared last, so it is destroyed before the log its callbacks write to.
    Stage stage{*this};
};
