#pragma once

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {

// Plays a clip through the installed backend (AudioBackend.h). `Play`
// restarts the clip; `PlayOneShot` layers a clip over whatever plays, and
// `Stop` ends both. Pitch is held to MinPitch to MaxPitch (0 and below
// would stop time or play backwards); volume to 0 to 1. A source stops when
// it is disabled or destroyed.
class AudioSource : public Behaviour {
public:
    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 3.0f;

    static void DescribeCopy(CopyDescription<AudioSource>& d);

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Stops what the source plays when the clip changes.
    void SetClip(std::shared_ptr<AudioClip> value);
    bool loop() const { return _loop; }
    void SetLoop(bool value);
    float pitch() const { return _pitch; }
    void SetPitch(float value);
    float volume() const { return _volume; }
    void SetVolume(float value);
    bool mute() const { return _mute; }
    void SetMute(bool value);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    void Play() { PlayDelayed(0); }
    // Starts the clip after `delay` seconds of real time (at once for 0 or less).
    void PlayDelayed(float delay);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // While the clip or a one-shot plays or waits to start, paused or not.
    bool isPlaying() const;
    // Seconds into the clip (0 when it does not play).
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Starts voices that are due and drops ended one-shots.
    void Update() override;

private:
    friend void RefreshSourceVolumes();
    float EffectiveVolume(float scale = 1.0f) const;
    void ApplyVolume();
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _pitch = 1;
    float _volume = 1;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _paused = false;
    int _voice = -1;
    struct OneShot {
        int voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
};

} // namespace Corvane::Engine
