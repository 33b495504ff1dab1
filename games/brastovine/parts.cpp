#include "games/brastovine/parts.h"

namespace brastovine {
namespace {

using Settings = std::vector<std::vector<int>>;

/// Every way to choose one face for each dial.
Settings combinations(const Settings& faces) {
    Settings answers(1);
    for (const std::vector<int>& dial : faces) {
        Settings longer;
        for (const std::vector<int>& start : answers) {
            for (const int face : dial) longer.emplace_back(start).push_back(face);
        }
        answers = std::move(longer);
    }
    return answers;
}

}  // namespace

Reward object(Item item, Flag& taken) {
    return {.clip = "object" + std::to_string(item), .item = item, .taken = taken};
}

Opening opening(Condition clue, Flag& solved, Action also) {
    return {.clue = std::move(clue), .sets = solved, .also = std::move(also), .after = kPause, .plays = "a2"};
}

Content cupboard(const char* door, Flag& opened) {
    return Content()
        .door({.clip = door, .opens = opened, .leadsTo = "a3", .plays = "a2"})
        .animation("a2", "a3");
}

Content lock(Flag& solved, Content::Step arm) {
    return Content().skipIf(solved, "a3").run(std::move(arm)).animation("a2", "a3");
}

Content dialLock(const Settings& faces, Condition clue, Flag& solved, Action also) {
    const DialLock dials{.dials = numbered("a", static_cast<int>(faces.size())),
                         .answers = combinations(faces),
                         .opening = opening(std::move(clue), solved, std::move(also))};
    return Content().skipIf(solved, "a3").dials(dials).animation("a2", "a3");
}

}  // namespace brastovine
