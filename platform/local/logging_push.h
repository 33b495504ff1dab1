#pragma once

#include "platform/local/local_service.h"
#include "platform/services.h"

namespace platform::local {

/// Registers with nobody and says so in the log; no notification ever comes.
class LoggingPush : public PushService, LocalService {
public:
    LoggingPush(display::Clip& overlay, Device device) : LocalService(overlay, device) {}

    bool supported() const override { return true; }
    bool notificationsAvailable() const override { return true; }
    void initialise(const std::string& /*appId*/, const std::string& /*sender*/,
                    bool /*showAlerts*/) override {
        device_.log.debug("push: the local service delivers no notifications");
        answer([this] { events.emit(Event::Registered); },
               [this] { events.emit(Event::RegistrationFailed); });
    }
};

}  // namespace platform::local
