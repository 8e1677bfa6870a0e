#pragma once

#include "base/Result.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SoundDevice.h"

#include <memory>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace Corvane::Engine {

// Plays voices on SDL mixer channels. A clip is converted to the device's
// format when a voice starts, its pitch by resampling then, so a pitch set
// later takes effect at the next play; time runs on the host's clock from
// the start. Channels are added when all are busy.
class MixerAudioBackend final : public IAudioBackend {
public:
    // Opens the sound device, which stays open while the mixer lives; fails
    // with SDL's reason.
    static Base::Result<std::unique_ptr<MixerAudioBackend>, SoundDeviceFailure> Open();
    // Installs a mixer as the backend where a sound device opens; elsewhere
    // the silent backend stays, so a machine without sound runs on silently.
    // Answers whether sound plays.
    static bool InstallWhereADeviceOpens();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    int Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float volume,
             double startAt) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) override;
    float Time(int voice) override;
    void Update(double now) override;

private:
    explicit MixerAudioBackend(SoundDevice::Hold device) : _device(std::move(device)) {}
    struct Voice {
        int id;
        std::shared_ptr<const AudioClip> clip;
        bool loop;
        float pitch;
        float volume;
        double startAt;
        std::vector<std::uint8_t> pcm; // the chunk's samples
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        bool paused = false;
        double pausedAt = 0;
    };
    Voice* Find(int id);
    bool Start(Voice& v);
    static void Release(Voice& v);
    // Declared first, so that the voices are released while it is open.
    SoundDevice::Hold _device;
    std::vector<std::unique_ptr<Voice>> _voices;
    int _lastId = 0;
};

} // namespace Corvane::Engine
