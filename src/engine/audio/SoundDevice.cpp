#include "engine/audio/SoundDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <optional>
#include <string>

namespace Corvane::Engine::SoundDevice {

namespace {
// The device is the process's, as SDL's audio subsystem is.
bool g_open = false;
std::optional<std::string> g_failure;
} // namespace

Base::Result<void, SoundDeviceFailure> Open() {
    if (g_open) {
        return {};
    }
    if (g_failure) {
        return Base::Fail(SoundDeviceFailure::CannotOpen, *g_failure);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_failure = std::string("no sound device: ") + SDL_GetError();
        return Base::Fail(SoundDeviceFailure::CannotOpen, *g_failure);
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        g_failure = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Base::Fail(SoundDeviceFailure::CannotOpen, *g_failure);
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    g_open = true;
    return {};
}

bool IsOpen() {
    return g_open;
}

void KeepClosed() {
    if (!g_open) {
        g_failure = "no sound device: offscreen";
    }
}

} // namespace Corvane::Engine::SoundDevice
