#pragma once

#include <string>
#include <string_view>

#include "engine/fields.h"

namespace engine {

/// The base of a game's state class, of which there is one object for as long as the app runs. The
/// game lists its progress once, with SAVED; that list drives saving, loading and resetting.
class MyVarCommon {
public:
    struct Key {
        std::string name;
        Field* field;
    };

    explicit MyVarCommon(std::string recordName) : recordName(std::move(recordName)) {}
    virtual ~MyVarCommon() = default;

    const std::string recordName;
    bool savesClueArr = true;  ///< Whether the record begins with the engine key "clueArr".

    Count lastFrame;   ///< The continue point.
    Count TopCount;    ///< The number of the open zoom spot; 0 if none is open.
    Flag HitClip;      ///< A zoom spot is open.
    Flag downPressed;  ///< Likewise.
    Count cframe{1};   ///< The room's frame to return to from a zoom spot or an examine scene.

    /// The game's own keys, in the order of their declaration.
    const std::vector<Key>& progress() const { return progress_; }
    /// Everything as a new game has it.
    virtual void reset_fun();

protected:
    /// For SAVED. `names` is the fields' names, separated by commas.
    bool enrol(std::string_view names, const std::vector<Field*>& fields);
    template <class... Each>
    bool enrol(std::string_view names, Each&... fields) {
        return enrol(names, std::vector<Field*>{&fields...});
    }

private:
    std::vector<Key> progress_;
};

}  // namespace engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

/// Declares fields of one kind in a state class, each saved under its own name:
///     SAVED(Flag, open1, open2);
#define SAVED(Kind, ...) \
    Kind __VA_ARGS__;    \
    const bool ENGINE_JOIN(enrolled, __LINE__) = enrol(#__VA_ARGS__, __VA_ARGS__)
