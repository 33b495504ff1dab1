/*
 * Loads a record from its JSON file and replaces that file by way of a draft, so a failed write
 * leaves the stored one alone.
 */
#include "platform/storage.h"

#include <iostream>

namespace platform {

Record::Record(Files& files, const std::string& name) : files_(files), file_(name + ".json") {
    if (!files_.exists(file_)) return;
    // Bad JSON gives a discarded value instead of an exception. Like a valid `5` or `[1]`, it is
    // not an object and is set aside below.
    Json stored = Json::parse(files_.read(file_).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (stored.is_object()) {
        data = std::move(stored);
        return;
    }
    const std::string aside = file_ + ".unreadable";
    const bool kept = files_.rename(file_, aside);
    std::cerr << file_ << " cannot be read and counts as no save" << (kept ? "; it is kept as " + aside : "")
              << '\n';
}

bool Record::flush() {
    const std::string draft = file_ + ".new";
    // Synced before the rename, or a crash could leave the record's name on a file whose content
    // never reached the disk.
    if (files_.write(draft, data.dump(1) + '\n') && files_.sync(draft) && files_.rename(draft, file_))
        return true;
    files_.remove(draft);
    return false;
}

void Record::clear() {
    data = Json::object();
    files_.remove(file_);
}

}  // namespace platform
