/*
 * Keeps one audio backend per runtime, made on first use and replaced by a null one when nothing
 * is given, so that Current can dereference the slot unchecked.
 */
#include "engine/audio/AudioBackend.h"

#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "engine/audio/NullAudioBackend.h"

namespace Corvane::Engine::AudioBackend {

namespace {
struct Installed {
    std::unique_ptr<IAudioBackend> Backend = std::make_unique<NullAudioBackend>();
};

// The current runtime's: silent until one is installed.
std::unique_ptr<IAudioBackend>& Slot() {
    return Core::Runtime::Current().GetOrCreate<Installed>().Backend;
}
} // namespace

IAudioBackend& Current() {
    return *Slot();
}

std::unique_ptr<IAudioBackend> Install(std::unique_ptr<IAudioBackend> backend) {
    // Moved out first so that the caller receives it; assigning over the slot would destroy the
    // old backend here.
    auto old = std::move(Slot());
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    return old;
}

double Now() {
    const Gamehost* host = Gamehost::CurrentOrNull();
    return host ? host->realtimeSinceStartup() : 0.0;
}

} // namespace Corvane::Engine::AudioBackend
