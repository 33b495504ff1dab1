#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace platform {

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// A named set of keys and values, kept in `<name>.json`.
class Record {
public:
    /// A file that cannot be read counts as empty. It is kept as `<name>.json.unreadable`.
    Record(Files& files, const std::string& name);

    /// A JSON object. Changes reach storage with the next flush.
    Json data = Json::object();

    std::size_t size() const { return data.size(); }
    /// Whatever step fails, the stored record is whole: the old one or the new one.
    bool flush();
    /// Empties it here and in storage.
    void clear();

private:
    Files& files_;
    std::string file_;
};

class Storage {
public:
    explicit Storage(Files& files) : files_(files) {}

    /// Reads the record the first time; it then stays open as long as the app runs.
    Record& open(const std::string& name) { return records_.try_emplace(name, files_, name).first->second; }

private:
    Files& files_;
    std::map<std::string, Record> records_;
};

}  // namespace platform
