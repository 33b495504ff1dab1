#include "engine/save_record.h"

#include <set>

#include "engine/game.h"
#include "platform/storage.h"

namespace engine {

struct SaveRecord::Key {
    std::string name;
    Json value;                             ///< What would be written now.
    std::function<bool(const Json&)> load;  ///< False if the stored value makes no sense.
};

namespace {

/// Far beyond any real value, and far enough below overflow for the ticks to go on.
constexpr int kLargestNumber = 1'000'000'000;

template <class Number>
auto loadNumber(Number& field, int least) {
    return [&field, least](const Json& stored) {
        const bool fits = std::is_integral_v<Number> ? stored.is_number_integer() : stored.is_number();
        if (!fits || stored.get<double>() < least || stored.get<double>() > kLargestNumber) return false;
        field = stored.get<Number>();
        return true;
    };
}

bool loadItems(Game& game, const Json& stored) {
    if (!stored.is_array() || std::ssize(stored) > game.inventory.capacity()) return false;
    std::set<Item> seen;
    for (const Json& id : stored) {
        if (!id.is_number_integer() || id < 1 || id > game.description.total ||
            !seen.insert(id.get<Item>()).second) {
            return false;
        }
    }
    stored.get_to(game.inventory.array);
    return true;
}

}  // namespace

std::vector<SaveRecord::Key> SaveRecord::keys() const {
    const auto field = [](const std::string& name, Field& value) {
        return Key{name, value.save(), [&value](const Json& stored) { return value.load(stored); }};
    };
    // A key that is part of the format but that nothing uses.
    const auto fixed = [](const char* name, const Json& value) {
        return Key{name, value, [value](const Json& stored) {
                       return value.is_number() ? stored.is_number() : stored.type() == value.type();
                   }};
    };
    const auto handle = [](const char* name) { return Key{name, nullptr, [](const Json&) { return true; }}; };

    Game& game = game_;
    MyVarCommon& state = game.state;
    std::vector<Key> keys{
        fixed("clueArr", Json::array({""})),
        field("lastFrame", state.lastFrame),
        {"timeCnt", game.timeCnt, loadNumber(game.timeCnt, -kLargestNumber)},
        {"gameStatus", game.gameStatus,
         [&game](const Json& stored) {
             game.gameStatus = stored == true;
             return stored.is_boolean();
         }},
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
        {"score", game.score, loadNumber(game.score, 0)},
        handle("anothermov"),
        {"ans", game.hand.ans, loadNumber(game.hand.ans, 0)},
        handle("pFrame"),
        fixed("gesec", 0),
        fixed("puzzlearry", Json::array()),
        fixed("arr", Json::array()),
        fixed("dummyarry", Json::array()),
        fixed("sub", 0),
        fixed("mm", 0),
        {"array", game.inventory.array, [&game](const Json& stored) { return loadItems(game, stored); }},
        field("TopCount", state.TopCount),
        field("HitClip", state.HitClip),
        fixed("menu_clicked", false),
        field("cframe", state.cframe),
        fixed("bgf", 1),
        fixed("DragClip", false),
        fixed("panelFrame", 1),
        field("downPressed", state.downPressed),
    };
    if (!state.savesClueArr) keys.erase(keys.begin());
    for (const MyVarCommon::Key& key : state.progress()) keys.push_back(field(key.name, *key.field));
    return keys;
}

void SaveRecord::write() {
    so.data = Json::object();
    for (Key& key : keys()) so.data[key.name] = std::move(key.value);
    so.flush();
}

bool SaveRecord::read() {
    game_.timeCnt = launcher::kSecondsBetweenAdBreaks;
    const bool sound = std::ranges::all_of(keys(), [&](const Key& key) {
        const auto stored = so.data.find(key.name);
        return stored == so.data.end() || key.load(*stored);
    });
    return sound && game_.canContinueAt(game_.state.lastFrame.value);
}

void SaveRecord::noteContinuePoint(int frame) {
    game_.state.lastFrame.value = frame;
    so.data["lastFrame"] = frame;
}

void SaveRecord::clear() { so.clear(); }

}  // namespace engine
