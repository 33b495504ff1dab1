/*
 * Stands in for a real machine by keeping everything in memory: files are entries in a map, and a
 * request to the device ends up in a public list, a counter or a flag. device() presents one
 * object under six interfaces, next to the storage it owns, so that whatever is asked through the
 * returned Device can be read back from the fields here. Other fields, such as network and
 * architecture, work the other way round: they are set beforehand and are what the device answers
 * with.
 */
#pragma once

#include <map>

#include "platform/device.h"
#include "platform/files.h"

namespace platform::headless {

class MemoryFiles : public Files {
public:
    std::map<std::string, std::string> contents;

    bool exists(const std::string& name) const override { return contents.contains(name); }
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& bytes) override;
    // Writes are not buffered here, so a sync only has to tell whether the name exists.
    bool sync(const std::string& name) override { return exists(name); }
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override { return contents.erase(name) > 0; }
};

/// A device without screen, speaker or network, which notes what it is asked to do.
class HeadlessDevice : public Sound,
                       public Browser,
                       public Network,
                       public Lifecycle,
                       public Keyboard,
                       public Log {
public:
    explicit HeadlessDevice(Files& files);
    ~HeadlessDevice() override;

    Device device() { return {*this, *this, *this, *this, *this, *this, *storage_}; }
    void setOnline(bool online);

    std::string architecture = "x86";
    // An empty optional, or a list without an active interface, makes LocalService::online()
    // answer false.
    std::optional<std::vector<Interface>> network{{{"wlan0", true}}};
    /// As on Linux, where the real window runs, the system shows no keyboard, and the app draws its own.
    bool systemKeyboard = false;

    std::vector<std::string> soundsPlayed;
    int silencings = 0;
    std::vector<std::string> opened;
    std::vector<std::string> debugLines;
    bool keptAwake = false;
    bool hasQuit = false;

    void play(const std::string& name) override { soundsPlayed.push_back(name); }
    void stopAll() override { ++silencings; }
    void open(const std::string& url) override { opened.push_back(url); }
    std::optional<std::vector<Interface>> interfaces() const override { return network; }
    std::string cpuArchitecture() const override { return architecture; }
    void keepAwake() override { keptAwake = true; }
    void quit() override { hasQuit = true; }
    bool shownBySystem() const override { return systemKeyboard; }
    void debug(const std::string& line) override { debugLines.push_back(line); }

private:
    std::unique_ptr<Storage> storage_;
};

}  // namespace platform::headless
