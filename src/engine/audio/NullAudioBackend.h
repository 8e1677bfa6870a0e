#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {

// Plays nothing, but keeps time as a device would on the host's clock: a
// voice plays for its clip's length divided by its pitch, and a paused voice
// keeps its place. For tests, and where no sound device opens.
class NullAudioBackend final : public IAudioBackend {
public:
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
    int liveVoices() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        int id;
        float length;
        bool loop;
        float pitch;
        float volume;
        double startAt;
        double position = 0; // seconds into the clip, unwrapped
        bool paused = false;
    };
    Voice* Find(int id);
    void Advance(double now);
    std::vector<Voice> _voices;
    double _now = 0;
    int _lastId = 0;
};

} // namespace Corvane::Engine
