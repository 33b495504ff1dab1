#pragma once

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The kinds of value that a game's progress is made of. Rules refer to them, so they cannot be copied.
namespace engine {

using Json = nlohmann::ordered_json;

class Field {
public:
    Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    virtual ~Field() = default;

    virtual Json save() const = 0;
    /// False if the stored value is of the wrong type or out of range.
    virtual bool accepts(const Json& stored) const = 0;
    /// Takes a stored value that it accepts.
    virtual void load(const Json& stored) = 0;
    virtual void reset() = 0;
};

/// Stored as true or false.
class Flag : public Field {
public:
    explicit operator bool() const { return value_; }
    void set(bool value = true) { value_ = value; }
    void clear() { value_ = false; }

    Json save() const override;
    bool accepts(const Json& stored) const override;
    void load(const Json& stored) override;
    void reset() override { clear(); }

protected:
    virtual Json storedForm(bool value) const;

private:
    bool value_ = false;
};

/// A flag stored as 1 or 0.
class Mark : public Flag {
protected:
    Json storedForm(bool value) const override;
};

/// A flag stored as the text "true" or "false".
class TextFlag : public Flag {
protected:
    Json storedForm(bool value) const override;
};

/// A small number that is never negative.
class Count : public Field {
public:
    Count() = default;
    explicit Count(int initial) : value(initial), initial_(initial) {}

    int value = 0;

    Json save() const override;
    bool accepts(const Json& stored) const override;
    void load(const Json& stored) override;
    void reset() override { value = initial_; }

private:
    int initial_ = 0;
};

/// A key that stands for a clip or a handle: written as null and never restored.
class Handle : public Field {
public:
    Json save() const override;
    bool accepts(const Json& /*stored*/) const override { return true; }
    void load(const Json& /*stored*/) override {}
    void reset() override {}
};

/// Flags numbered from 1, stored as a list whose entry 0 is an empty text.
class FlagList : public Field {
public:
    Flag& operator[](int number) const { return *flags_.at(number - 1); }

    Json save() const override;
    bool accepts(const Json& stored) const override;
    void load(const Json& stored) override;
    void reset() override;

protected:
    std::vector<Flag*> flags_;
};

template <class Kind, int Length>
class NumberedFlags : public FlagList {
public:
    NumberedFlags() {
        for (Kind& flag : storage_) flags_.push_back(&flag);
    }

private:
    std::array<Kind, Length> storage_;
};

/// No flag, one flag or several, as a rule names them: `.sets = s.open1` or `.sets = {s.a, s.b}`.
class Flags {
public:
    Flags() = default;
    template <std::derived_from<Flag>... Each>
    Flags(Each&... flags) : flags_{&flags...} {}  // NOLINT(google-explicit-constructor)

    void set() const;
    /// How many of them are set.
    int count() const;
    bool any() const { return count() > 0; }
    bool all() const { return count() == std::ssize(flags_); }
    /// The same flags, in the same order.
    bool operator==(const Flags&) const = default;

private:
    std::vector<Flag*> flags_;
};

/// Something that may hold: a flag, or any test. One that is not given holds neither way, so each
/// user says what its absence means.
class Condition {
public:
    Condition() = default;
    Condition(const Flag& flag)  // NOLINT(google-explicit-constructor)
        : test_([&flag] { return static_cast<bool>(flag); }) {}
    template <std::predicate Test>
    Condition(Test test) : test_(std::move(test)) {}  // NOLINT(google-explicit-constructor)

    /// It is given, and holds.
    bool holds() const { return test_ && test_(); }
    /// It holds, or is not given.
    bool allows() const { return !test_ || test_(); }
    bool given() const { return static_cast<bool>(test_); }

private:
    std::function<bool()> test_;
};

Condition allOf(std::vector<Condition> conditions);
Condition anyOf(std::vector<Condition> conditions);
Condition unless(Condition condition);

}  // namespace engine
