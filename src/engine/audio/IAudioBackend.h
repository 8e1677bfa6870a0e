#pragma once

#include <memory>

namespace Corvane::Engine {

class AudioClip;

// What plays the sources' sounds. A voice is one play of a clip; its id is
// valid until it stops (then IsPlaying answers false and the rest ignore it).
// Times are seconds on the host's real-time clock (realtimeSinceStartup).
// Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts `clip` at `startAt` (now or later), `pitch` above 0; answers the
    // voice, or -1 when it cannot play.
    virtual int Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float volume,
                     double startAt) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // 0 to 1, the listener's volume already applied.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    // Until a voice that does not loop reaches its clip's end; a voice still
    // waiting for its start counts as playing.
    virtual bool IsPlaying(int voice) = 0;
    // Seconds into the clip (0 while waiting).
    virtual float Time(int voice) = 0;
    // Once a frame: starts voices that are due, forgets ended ones.
    virtual void Update(double now) = 0;
};

} // namespace Corvane::Engine
