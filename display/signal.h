#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace display {

/// A listener's hold on a signal. The listener is removed when its connection is destroyed or
/// disconnected, so that an owner that keeps its connections takes its listeners with it. It may outlive
/// the signal.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }

private:
    std::function<void()> disconnect_;
};

/// Something that happens, and whoever wants to know, for as long as they keep their connection.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection listen(std::function<void(Arguments...)> listener) {
        std::erase_if(listeners_, [](const auto& each) { return !each->connected; });
        auto added = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(added);
        return Connection([weak = std::weak_ptr<Listener>(added)] {
            if (const auto listener = weak.lock()) listener->connected = false;
        });
    }

    /// Calls the listeners in the order in which they came. One that is removed meanwhile is not called
    /// any more, and one that is added meanwhile is called from the next time on.
    void emit(Arguments... arguments) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->connected) listener->call(arguments...);
        }
    }

private:
    struct Listener {
        explicit Listener(std::function<void(Arguments...)> call) : call(std::move(call)) {}
        std::function<void(Arguments...)> call;
        bool connected = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace display
