/*
 * Opens the mixer device once per runtime and shares it by reference count. The runtime's State
 * keeps either the device or the reason it failed, and Open answers from whichever is set before
 * it touches SDL; KeepClosed relies on this by storing a failure in advance. The device closes
 * when State and the last Hold are gone.
 */
#include "engine/audio/SoundDevice.h"

#include "core/runtime/Runtime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <optional>
#include <string>

namespace Corvane::Engine::SoundDevice {

namespace {

// The open device: closing it gives SDL's audio subsystem back.
struct OpenDevice {
    OpenDevice() = default;
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    ~OpenDevice() {
        // Undoes Open in reverse: the mixer closes before the audio subsystem it plays on.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// What the runtime keeps of the device: the open one, or why it did not open.
struct State {
    std::shared_ptr<OpenDevice> Device;
    std::optional<std::string> Failure;
};

State& Current() {
    return Core::Runtime::Current().GetOrCreate<State>();
}

} // namespace

Base::Result<Hold, SoundDeviceFailure> Open() {
    State& state = Current();
    if (state.Device) {
        return Hold(state.Device);
    }
    if (state.Failure) {
        return Base::Fail(SoundDeviceFailure::CannotOpen, *state.Failure);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        state.Failure = std::string("no sound device: ") + SDL_GetError();
        return Base::Fail(SoundDeviceFailure::CannotOpen, *state.Failure);
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        state.Failure = std::string("no sound device: ") + Mix_GetError();
        // No OpenDevice exists yet to give the subsystem back, so it is done here, after the error
        // text is copied.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Base::Fail(SoundDeviceFailure::CannotOpen, *state.Failure);
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    state.Device = std::make_shared<OpenDevice>();
    return Hold(state.Device);
}

bool IsOpen() {
    return Current().Device != nullptr;
}

void KeepClosed() {
    State& state = Current();
    if (!state.Device) {
        state.Failure = "no sound device: offscreen";
    }
}

} // namespace Corvane::Engine::SoundDevice
