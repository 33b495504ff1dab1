/*
 * Plays WAV files by name through SDL_mixer, keeping each loaded one for the next time. `working_`
 * is empty until the first `play` tries the device; after a failure it stays false, and later
 * calls return without trying again.
 */
#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::sdl {
namespace {

constexpr int kBufferSamples = 2048;

bool openDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT,
                                                                   MIX_DEFAULT_CHANNELS, kBufferSamples) == 0;
}

}  // namespace

Speaker::~Speaker() {
    for (const auto& [name, sound] : sounds_) Mix_FreeChunk(sound);
    if (working_ == true) Mix_CloseAudio();
}

void Speaker::play(const std::string& name) {
    if (!working_) working_ = openDevice();
    if (!*working_) return;
    Mix_Chunk*& sound = sounds_[name];
    // A file that failed to load leaves a null entry, so the next `play` tries it again.
    if (!sound) sound = Mix_LoadWAV((folder_ / (name + ".wav")).c_str());
    if (sound) Mix_PlayChannel(-1, sound, 0);
}

void Speaker::stopAll() {
    if (working_ == true) Mix_HaltChannel(-1);
}

}  // namespace platform::sdl
