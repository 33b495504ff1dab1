/*
 * Converts a running game to a keyed record and back. One table, built anew for each call, pairs
 * every key with its present value, a check and a loader, so writing and reading cannot disagree
 * about the keys. Writing replaces the whole record and flushes it. Reading first checks all
 * stored keys and the continue point, and only then changes the game, so a rejected record leaves
 * no half-loaded state.
 */
#include "engine/save_record.h"

#include <set>

#include "engine/game.h"
#include "platform/storage.h"

namespace engine {

namespace {

/// How a key's stored value is checked, and taken once every key of the record has passed.
struct Loader {
    // Must not change the game, since a later key may still be rejected.
    std::function<bool(const Json&)> accepts;
    std::function<void(const Json&)> load;
};

/// Far beyond any real value, and far enough below overflow for the ticks to go on.
constexpr int kLargestNumber = 1'000'000'000;

// The loader keeps a reference to the field, so it must not outlive the game.
template <class Number>
Loader number(Number& field, int least) {
    return {[least](const Json& stored) {
                const bool fits =
                    std::is_integral_v<Number> ? stored.is_number_integer() : stored.is_number();
                // The range is compared as a double, before the conversion to the field's type, so
                // a huge stored number is rejected here and cannot overflow the field. An integer
                // field also refuses 3.0, because that is stored as a floating-point number.
                return fits && stored.get<double>() >= least && stored.get<double>() <= kLargestNumber;
            },
            [&field](const Json& stored) { field = stored.get<Number>(); }};
}

// Accepts a list only if it fits the strip and holds distinct ids from 1 to the game's total: with
// a total of 20, [3, 7] passes, while [3, 3], [0] and [21] fail. An empty list passes.
Loader items(Game& game) {
    return {[&game](const Json& stored) {
                if (!stored.is_array() || std::ssize(stored) > game.inventory.capacity()) return false;
                std::set<Item> seen;
                return std::ranges::all_of(stored, [&](const Json& id) {
                    return id.is_number_integer() && id >= 1 && id <= game.description.total &&
                           seen.insert(id.get<Item>()).second;
                });
            },
            [&game](const Json& stored) { stored.get_to(game.inventory.array); }};
}

}  // namespace

struct SaveRecord::Key {
    std::string name;
    Json value;  ///< What would be written now.
    Loader loader;
};

// Values are taken at the moment of the call, but the loaders refer to the live fields. For
// writing, the table must therefore be built after the last change to the game.
std::vector<SaveRecord::Key> SaveRecord::keys() const {
    const auto field = [](const std::string& name, Field& value) {
        return Key{name,
                   value.save(),
                   {[&value](const Json& stored) { return value.accepts(stored); },
                    [&value](const Json& stored) { value.load(stored); }}};
    };
    // A key that is part of the format but that nothing uses.
    const auto fixed = [](const char* name, const Json& value) {
        return Key{name,
                   value,
                   {[value](const Json& stored) {
                        // The Json type tells signed from unsigned integers, and a 0 parsed from
                        // text may differ in that from the 0 given here. Numbers are therefore
                        // compared as one kind.
                        return value.is_number() ? stored.is_number() : stored.type() == value.type();
                    },
                    [](const Json&) {}}};
    };
    // Written as null, accepted with any content and ignored on loading.
    const auto handle = [](const char* name) {
        return Key{name, nullptr, {[](const Json&) { return true; }, [](const Json&) {}}};
    };

    Game& game = game_;
    MyVarCommon& state = game.state;
    std::vector<Key> keys{
        fixed("clueArr", Json::array({""})),
        field("lastFrame", state.lastFrame),
        {"timeCnt", game.timeCnt, number(game.timeCnt, -kLargestNumber)},
        {"gameStatus",
         game.gameStatus,
         {[](const Json& stored) { return stored.is_boolean(); },
          [&game](const Json& stored) { game.gameStatus = stored == true; }}},
        handle("bgSndObj"),
        handle("gid"),
        handle("cleartimer"),
        fixed("backArray", Json::array()),
        handle("sizingMc"),
        handle("dummymovieclip"),
        fixed("min", "0"),
        fixed("sec", "0"),
        fixed("ksk", 0),
        fixed("objectTaken", 0),
        fixed("timerunss", 0),
        handle("subSoundObj"),
        {"score", game.score, number(game.score, 0)},
        handle("anothermov"),
        {"ans", game.hand.ans, number(game.hand.ans, 0)},
        handle("pFrame"),
        fixed("gesec", 0),
        fixed("puzzlearry", Json::array()),
        fixed("arr", Json::array()),
        fixed("dummyarry", Json::array()),
        fixed("sub", 0),
        fixed("mm", 0),
        {"array", game.inventory.array, items(game)},
        field("TopCount", state.TopCount),
        field("HitClip", state.HitClip),
        fixed("menu_clicked", false),
        field("cframe", state.cframe),
        fixed("bgf", 1),
        fixed("DragClip", false),
        fixed("panelFrame", 1),
        field("downPressed", state.downPressed),
    };
    // Relies on "clueArr" being the first entry of the table; another key placed before it would
    // be dropped instead.
    if (!state.savesClueArr) keys.erase(keys.begin());
    for (const MyVarCommon::Key& key : state.progress()) keys.push_back(field(key.name, *key.field));
    return keys;
}

void SaveRecord::write() {
    // Starting from an empty object drops keys that the table no longer has.
    so.data = Json::object();
    for (Key& key : keys()) so.data[key.name] = std::move(key.value);
    so.flush();
}

bool SaveRecord::read() {
    const std::vector<Key> all = keys();
    const auto stored = [this](const Key& key) -> const Json* {
        const auto found = so.data.find(key.name);
        return found == so.data.end() ? nullptr : &*found;
    };
    const bool sound = std::ranges::all_of(all, [&](const Key& key) {
        const Json* value = stored(key);
        // An absent key passes the check and is skipped when loading.
        return !value || key.loader.accepts(*value);
    });
    if (!sound) return false;
    // Without a continue point of its own, the record would continue at the new game's.
    const int continuePoint = so.data.value("lastFrame", game_.state.lastFrame.value);
    if (!game_.canContinueAt(continuePoint)) return false;

    // Set before the loop, so that a stored "timeCnt" overrides it and a record without one starts
    // from this value.
    game_.timeCnt = launcher::kSecondsBetweenAdBreaks;
    for (const Key& key : all) {
        if (const Json* value = stored(key)) key.loader.load(*value);
    }
    return true;
}

// Both places are needed: a later write rebuilds the record from the field, while a read takes the
// frame from the record.
void SaveRecord::noteContinuePoint(int frame) {
    game_.state.lastFrame.value = frame;
    so.data["lastFrame"] = frame;
}

void SaveRecord::clear() { so.clear(); }

}  // namespace engine
