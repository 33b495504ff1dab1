#pragma once

#include "platform/local/local_service.h"
#include "platform/services.h"

namespace platform::local {

/// Counts launches in the record "rating" and asks once there have been enough. It goes by launches
/// alone, the only count that the app sets.
class RatingPrompt : public RatingService, LocalService {
public:
    RatingPrompt(display::Clip& overlay, Device device, std::string storeAddress)
        : LocalService(overlay, device), store_(std::move(storeAddress)) {}

    bool supported() const override { return true; }
    void create(const Prompt& prompt) override { prompt_ = prompt; }
    void reportLaunch() override;
    void showRatingsPageNow() override;

private:
    void countLaunch();
    void ask();
    void remember(int launches, bool answered);

    std::string store_;
    Prompt prompt_;
};

}  // namespace platform::local
