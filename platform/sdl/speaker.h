#pragma once

#include <filesystem>
#include <map>

#include "platform/device.h"

struct Mix_Chunk;

namespace platform::sdl {

/// Silent if there is no sound device. The device is opened for the first sound, not at start-up.
class Speaker : public Sound {
public:
    explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void play(const std::string& name) override;
    void stopAll() override;

private:
    std::filesystem::path folder_;
    std::optional<bool> working_;
    std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace platform::sdl
