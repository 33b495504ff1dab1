#pragma once

#include "platform/device.h"

namespace platform {

/// The machine's network interfaces. Loopback is listed, but never as active.
class SystemNetwork : public Network {
public:
    SystemNetwork();

    std::optional<std::vector<Interface>> interfaces() const override { return known_; }
    /// Looks again, and reports a change if there is one.
    void poll();

private:
    std::optional<std::vector<Interface>> known_;
};

}  // namespace platform
