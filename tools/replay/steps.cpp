/*
 * Defines the route language as one table and carries out its steps on a Player. The parser reads
 * the forms through stepForms, and play finds the row again by the same text, so a new row extends
 * both at once. A row's function acts or checks first, and only then does play let time pass as
 * the row's Then says. An expectation therefore sees the state the previous step left behind.
 * Whatever is thrown on the way leaves play with the step's place and text in front.
 */
#include "tools/replay/steps.h"

#include <fmt/format.h>

#include <set>

#include "display/hit_test.h"
#include "platform/storage.h"
#include "tools/replay/player.h"

namespace replay {
namespace {

using platform::Json;

// Both arguments must deduce to the same type. String literals need an explicit std::string, or
// the comparison would not be one of text.
template <class Value>
void expectEqual(const Value& expected, const Value& found) {
    if (expected != found) throw Failure(fmt::format("expected {}, found {}", expected, found));
}

// Compares as multisets, so order does not matter but duplicates count: "expect held 3 5 3"
// accepts an inventory of 5, 3, 3 and refuses 3, 5. Without numbers it demands an empty inventory.
void expectHeld(Player& player, const Step& step) {
    std::multiset<int> expected;
    for (std::size_t i = 0; i < step.arguments.size(); ++i) expected.insert(step.number(i));
    const std::multiset<int> found(player.game().inventory.array.begin(),
                                   player.game().inventory.array.end());
    expectEqual(Json(expected).dump(), Json(found).dump());
}

// Compares parsed values rather than text, so spacing in the route is irrelevant, while a string
// has to be written with its quotes. An empty or unreadable record parses to a discarded value
// that contains no key, and so ends as "no such key saved".
void expectSaved(Player& player, const Step& step) {
    const Json expected = Json::parse(step.arguments[1], nullptr, /*allow_exceptions=*/false);
    if (expected.is_discarded()) throw Failure(step.arguments[1] + " is no JSON value");
    const Json record = Json::parse(player.storedRecord(), nullptr, /*allow_exceptions=*/false);
    const std::string& key = step.arguments[0];
    // The contains check has to come first, because operator[] on a const Json requires the key to
    // exist.
    if (record.contains(key) && record[key] == expected) return;
    throw Failure("expected " + expected.dump() + ", found " +
                  (record.contains(key) ? record[key].dump() : "no such key saved"));
}

// Looks at the latest opened address alone; an earlier one that fits does not count.
void expectOpened(Player& player, const Step& step) {
    const std::vector<std::string>& opened = player.device().opened;
    if (!opened.empty() && opened.back().ends_with(step.arguments[0])) return;
    throw Failure("expected an address that ends in " + step.arguments[0] + ", found " +
                  (opened.empty() ? "none" : opened.back()));
}

void expectLabel(Player& player, const Step& step) {
    const launcher::HostedGame* game = player.hostedGame();
    expectEqual(step.arguments[0], std::string(game ? game->currentLabel() : "no game"));
}

// Looks both clips up afresh at each check, so they may appear or vanish during the wait. A clip
// that is absent counts as not overlapping.
void untilOverlap(Player& player, const Step& step) {
    const auto overlap = [&] {
        const Clip* a = player.find(step.arguments[0]);
        const Clip* b = player.find(step.arguments[1]);
        return a && b && display::boxesOverlap(*a, *b);
    };
    player.waitUntil(overlap, step.arguments[0] + " to overlap " + step.arguments[1]);
}

// The tap waits for idleness before the text is typed. The parser has joined the words of TEXT
// with single spaces, so wider gaps in the route are lost.
void type(Player& player, const Step& step) {
    player.tap(step.arguments[0]);
    player.stage().typeText(step.arguments[1]);
}

// Does nothing when the player was given no shoot callback, so a route with shots can run without
// writing pictures.
void shoot(Player& player, const Step& step) {
    if (player.shoot) player.shoot(step.arguments[0]);
}

/// What the runner does after a step.
enum class Then { Settle, OneFrame, Nothing };

// One row of the language. The text in form is both the grammar and the lookup key, so it must be
// unique. The function reads its arguments by position among the capital words, with literals not
// counted: in "until NAME overlaps NAME" the two names are 0 and 1.
struct Form {
    const char* form;
    Then then;
    void (*act)(Player& p, const Step& s);
};

// clang-format off
const std::vector<Form> kForms{
    {"open SLOT",       Then::Settle, [](Player& p, const Step& s) { p.open(s.number(0)); }},
    {"new",             Then::Settle, [](Player& p, const Step&) { p.tap("play_btn"); p.tap("next_btns"); }},
    {"continue",        Then::Settle, [](Player& p, const Step&) { p.tap("loadbtn"); }},
    {"tap NAME",        Then::Settle, [](Player& p, const Step& s) { p.tap(s.arguments[0]); }},
    {"tap NAME TIMES",  Then::Settle, [](Player& p, const Step& s) { for (int i = 0; i < s.number(1); ++i) p.tap(s.arguments[0]); }},
    {"item ID",         Then::Settle, [](Player& p, const Step& s) { p.pressItem(s.number(0)); p.nextFrame(); p.release(); }},
    {"drag ID NAME",    Then::Settle, [](Player& p, const Step& s) { p.drag(s.number(0), s.arguments[1]); }},
    {"type NAME TEXT",  Then::Settle, type},

    {"press item ID",   Then::OneFrame, [](Player& p, const Step& s) { p.pressItem(s.number(0)); }},
    {"press NAME",      Then::OneFrame, [](Player& p, const Step& s) { p.press(p.shownClip(s.arguments[0])); }},
    {"move X Y",        Then::OneFrame, [](Player& p, const Step& s) { p.moveTo({1.0 * s.number(0), 1.0 * s.number(1)}); }},
    {"move NAME",       Then::OneFrame, [](Player& p, const Step& s) { p.moveTo(display::bounds(p.clip(s.arguments[0])).centre()); }},
    {"press",           Then::OneFrame, [](Player& p, const Step&) { p.press(); }},
    {"release",         Then::OneFrame, [](Player& p, const Step&) { p.release(); }},

    {"wait MS",         Then::Nothing, [](Player& p, const Step& s) { p.wait(std::chrono::milliseconds(s.number(0))); }},
    {"until NAME overlaps NAME", Then::Nothing, untilOverlap},
    {"background",      Then::Nothing, [](Player& p, const Step&) { p.background(); }},
    {"foreground",      Then::Nothing, [](Player& p, const Step&) { p.foreground(); }},
    {"offline",         Then::Nothing, [](Player& p, const Step&) { p.device().setOnline(false); }},
    {"online",          Then::Nothing, [](Player& p, const Step&) { p.device().setOnline(true); }},
    {"restart",         Then::Settle,  [](Player& p, const Step&) { p.restart(); }},

    {"expect label LABEL",     Then::Settle, expectLabel},
    {"expect held ID...",      Then::Settle, expectHeld},
    {"expect frame NAME N",    Then::Settle, [](Player& p, const Step& s) { expectEqual(s.number(1), p.clip(s.arguments[0]).currentFrame()); }},
    {"expect shown NAME",      Then::Settle, [](Player& p, const Step& s) { p.shownClip(s.arguments[0]); }},
    {"expect hidden NAME",     Then::Settle, [](Player& p, const Step& s) { expectEqual<std::string>("hidden", p.sees(s.arguments[0]) ? "shown" : "hidden"); }},
    {"expect saved KEY VALUE", Then::Settle, expectSaved},
    {"expect opened TEXT",     Then::Settle, expectOpened},
    {"shot FILE",              Then::Settle, shoot},
};
// clang-format on

}  // namespace

// Keeps the table's order, in which the parser tries the forms and lists them in its messages.
std::vector<std::string> stepForms() {
    std::vector<std::string> forms;
    for (const Form& form : kForms) forms.emplace_back(form.form);
    return forms;
}

void play(Player& player, const Step& step) try {
    // The result is dereferenced unchecked, so step.form has to be a text from stepForms, as it is
    // in each step that parseRoute makes.
    const Form& form = *std::ranges::find(kForms, step.form, &Form::form);
    form.act(player, step);
    if (form.then == Then::OneFrame) player.nextFrame();
    // A drag that a raw step began may keep things moving for as long as it lasts.
    const bool midDrag = player.engineGame() && player.game().hand.dragging();
    if (form.then == Then::Settle && !midDrag) player.settle();
} catch (const Failure& failure) {
    // Failure derives from std::runtime_error, so this handler must stand before the general one.
    // It keeps the type, letting a caller tell a step that did not hold from another error.
    throw Failure(step.where + ": " + step.text + ": " + failure.what());
} catch (const std::exception& error) {
    throw std::runtime_error(step.where + ": " + step.text + ": " + error.what());
}

void play(Player& player, const Route& route) {
    // The first step that throws ends the route, and the player stays in the state reached by
    // then.
    for (const Step& step : route) play(player, step);
}

}  // namespace replay
