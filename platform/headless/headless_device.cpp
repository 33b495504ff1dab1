/*
 * Replaces disk and network with memory: files live in a map, and the network state is set by
 * hand.
 */
#include "platform/headless/headless_device.h"

#include "platform/storage.h"

namespace platform::headless {

std::optional<std::string> MemoryFiles::read(const std::string& name) const {
    if (!exists(name)) return std::nullopt;
    return contents.at(name);
}

bool MemoryFiles::write(const std::string& name, const std::string& bytes) {
    contents[name] = bytes;
    return true;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
    // A missing source gives false and leaves the target as it was.
    const auto file = contents.extract(from);
    return file && write(to, file.mapped());
}

HeadlessDevice::HeadlessDevice(Files& files) : storage_(std::make_unique<Storage>(files)) {}

HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::setOnline(bool online) {
    // Set before the signal, so that listeners who ask again read the new state.
    network = {{{"wlan0", online}}};
    changed.emit();
}

}  // namespace platform::headless
