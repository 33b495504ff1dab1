#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/signal.h"

// What the app needs of the device it runs on. sdl/ has the real thing, headless/ a stand-in.
namespace platform {

class Storage;

using display::Connection;
using display::Signal;

class Sound {
public:
    virtual ~Sound() = default;
    /// Plays the library sound of that name once.
    virtual void play(const std::string& name) = 0;
    virtual void stopAll() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Opens the address in a window of its own, outside the app.
    virtual void open(const std::string& url) = 0;
};

class Network {
public:
    struct Interface {
        std::string name;
        bool active = false;
        bool operator==(const Interface&) const = default;
    };

    virtual ~Network() = default;
    /// Nothing if the platform cannot tell.
    virtual std::optional<std::vector<Interface>> interfaces() const = 0;

    Signal<> changed;
};

class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    /// "ARM", "x86" or "other".
    virtual std::string cpuArchitecture() const = 0;
    virtual void keepAwake() = 0;
    virtual void quit() = 0;

    Signal<> launched;
    Signal<> activated;
    /// Also comes before the app ends, however it is asked to.
    Signal<> deactivated;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    /// Whether the system puts a keyboard of its own on the screen while a text field has the focus. Where it
    /// does not, as on a Linux touch screen, the app draws one.
    virtual bool shownBySystem() const = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void debug(const std::string& line) = 0;
};

struct Device {
    Sound& sound;
    Browser& browser;
    Network& network;
    Lifecycle& lifecycle;
    Keyboard& keyboard;
    Log& log;
    Storage& storage;
};

}  // namespace platform
