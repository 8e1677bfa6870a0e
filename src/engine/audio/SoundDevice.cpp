#include "engine/audio/SoundDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace Corvane::Engine::SoundDevice {

namespace {
bool g_open = false;
} // namespace

Base::Result<void, SoundDeviceFailure> Open() {
    if (g_open) {
        return {};
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Base::Fail(SoundDeviceFailure::CannotOpen, std::string("no sound device: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Base::Fail(SoundDeviceFailure::CannotOpen, "no sound device: " + reason);
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    g_open = true;
    return {};
}

bool IsOpen() { return g_open; }

} // namespace Corvane::Engine::SoundDevice
