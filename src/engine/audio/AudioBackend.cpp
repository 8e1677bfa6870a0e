#include "engine/audio/AudioBackend.h"

#include "engine/Gamehost.h"
#include "engine/audio/NullAudioBackend.h"

namespace Corvane::Engine::AudioBackend {

namespace {
std::unique_ptr<IAudioBackend>& Slot() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
} // namespace

IAudioBackend& Current() { return *Slot(); }

std::unique_ptr<IAudioBackend> Install(std::unique_ptr<IAudioBackend> backend) {
    auto old = std::move(Slot());
    Slot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    return old;
}

double Now() {
    const Gamehost* host = Gamehost::CurrentOrNull();
    return host ? host->realtimeSinceStartup() : 0.0;
}

} // namespace Corvane::Engine::AudioBackend
