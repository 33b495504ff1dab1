/*
 * Multiplies the faces accepted on each dial out into full answers, and joins them with the usual
 * opening to make a dial lock.
 */
#include "games/brastovine/parts.h"

namespace brastovine {
namespace {

using Settings = std::vector<std::vector<int>>;

/// Every way to choose one face for each dial.
Settings combinations(const Settings& faces) {
    // One empty answer to extend; starting from none would leave none. The yard's gauges, two
    // faces on each of four dials, grow it to 2, 4, 8 and then 16 answers.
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

Opening opening(Condition clue, Flag& solved, Action also) {
    return {.clue = std::move(clue), .sets = solved, .also = std::move(also), .after = kPause, .plays = "a2"};
}

Content faceLock(const Settings& faces, Condition clue, Flag& solved, Action also) {
    const DialLock dials{.dials = numbered("a", static_cast<int>(faces.size())),
                         .answers = combinations(faces),
                         .opening = opening(std::move(clue), solved, std::move(also))};
    return Content().dialLock(solved, dials, "a3");
}

}  // namespace brastovine
