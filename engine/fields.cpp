/*
 * Turns progress values into JSON and back, and builds the tests that rules ask. A load does not
 * check its input, so accepts has to pass first. Lists hold pointers and hand each call on to the
 * flags behind them.
 */
#include "engine/fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kLargestCount = 999;

}  // namespace

Json Flag::storedForm(bool value) const { return value; }

Json Mark::storedForm(bool value) const { return value ? 1 : 0; }

Json TextFlag::storedForm(bool value) const { return value ? "true" : "false"; }

Json Flag::save() const { return storedForm(value_); }

// Compares with the virtual storedForm, so the JSON type matters too: a Mark takes 1 or 0 but
// refuses true, and a TextFlag takes "true" only as text.
bool Flag::accepts(const Json& stored) const {
    return stored == storedForm(true) || stored == storedForm(false);
}

void Flag::load(const Json& stored) { value_ = stored == storedForm(true); }

Json Count::save() const { return value; }

// The type test comes first, so text and 3.0 are refused; 0 and 999 pass, -1 and 1000 do not.
bool Count::accepts(const Json& stored) const {
    return stored.is_number_integer() && stored >= 0 && stored <= kLargestCount;
}

void Count::load(const Json& stored) { value = stored; }

Json Handle::save() const { return nullptr; }

Json FlagList::save() const {
    // The placeholder makes positions equal flag numbers: two set flags save as ["", true, true].
    Json list = Json::array({""});
    for (const Flag* flag : flags_) list.push_back(flag->save());
    return list;
}

bool FlagList::accepts(const Json& stored) const {
    // Three flags need exactly four entries, which keeps the index below in bounds. Entry 0 itself
    // is not examined.
    if (!stored.is_array() || stored.size() != flags_.size() + 1) return false;
    std::size_t index = 0;
    return std::ranges::all_of(flags_, [&](const Flag* flag) { return flag->accepts(stored[++index]); });
}

void FlagList::load(const Json& stored) {
    std::size_t index = 0;
    for (Flag* flag : flags_) flag->load(stored[++index]);
}

void FlagList::reset() {
    for (Flag* flag : flags_) flag->reset();
}

void Flags::set() const {
    for (Flag* flag : flags_) flag->set();
}

int Flags::count() const {
    // A flag named twice counts twice, which keeps all() right, since it compares with the list's
    // length.
    return static_cast<int>(
        std::ranges::count_if(flags_, [](const Flag* flag) { return static_cast<bool>(*flag); }));
}

Condition allOf(std::vector<Condition> conditions) {
    // An empty list holds, but one condition that is not given makes the whole fail.
    return [all = std::move(conditions)] { return std::ranges::all_of(all, &Condition::holds); };
}

Condition anyOf(std::vector<Condition> conditions) {
    // An empty list never holds.
    return [any = std::move(conditions)] { return std::ranges::any_of(any, &Condition::holds); };
}

Condition unless(Condition condition) {
    // Holds for a condition that is not given, since holds() is false for it.
    return [condition = std::move(condition)] { return !condition.holds(); };
}

}  // namespace engine
