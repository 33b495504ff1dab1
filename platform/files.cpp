/*
 * Does each step of saving a file separately and reports disk errors through its results, so that
 * a caller can write, sync and rename in turn and stop at the first failure.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace platform {

bool DiskFiles::exists(const std::string& name) const {
    std::error_code error;
    return std::filesystem::exists(folder_ / name, error);
}

std::optional<std::string> DiskFiles::read(const std::string& name) const {
    const std::ifstream stream(folder_ / name, std::ios::binary);
    std::ostringstream bytes;
    // Streaming out an empty buffer counts as a failure, so an empty file reads as nothing, just
    // like a missing one.
    if (!stream || !(bytes << stream.rdbuf())) return std::nullopt;
    return bytes.str();
}

bool DiskFiles::write(const std::string& name, const std::string& bytes) {
    std::error_code error;
    create_directories(folder_, error);
    std::ofstream stream(folder_ / name, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the result below.
    stream.close();
    return stream.good();
}

bool DiskFiles::sync(const std::string& name) {
    const int descriptor = ::open((folder_ / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(folder_ / from, folder_ / to, error);
    // Syncing the folder itself is what makes the new name last through a power cut.
    return !error && sync(".");
}

bool DiskFiles::remove(const std::string& name) {
    std::error_code error;
    // Also false when there was no such file.
    return std::filesystem::remove(folder_ / name, error) && sync(".");
}

}  // namespace platform
