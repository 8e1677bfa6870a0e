/*
 * Plays one main clip and any number of overlapping one-shots through voices of the current
 * backend. A source keeps only voice numbers, with -1 for no main voice, and Update forgets those
 * that have ended. Enabled sources are registered with the runtime's listener, so a new master
 * volume or pause reaches them at once. Volumes pass through EffectiveVolume on their way to the
 * backend, both at the start and on later changes.
 */
#include "engine/audio/AudioSource.h"

#include "core/runtime/Runtime.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace Corvane::Engine {

// Only settings are listed; voices, one-shots and the pause state belong to what this source is
// playing and are left out.
void AudioSource::DescribeCopy(CopyDescription<AudioSource>& d) {
    d.Base<Behaviour>()
        .Field(&AudioSource::_clip)
        .Field(&AudioSource::_loop)
        .Field(&AudioSource::_pitch)
        .Field(&AudioSource::_volume)
        .Field(&AudioSource::_mute)
        .Field(&AudioSource::_playOnAwake);
}

namespace {
// The current runtime's listener, with every enabled source for its changes.
struct Listener {
    float Volume = 1;
    bool Pause = false;
    // Plain pointers, not owned: a source adds itself in OnEnable and must be taken out again
    // before it dies, which OnDisable and OnDestroy do.
    std::vector<AudioSource*> Sources;
};
Listener& TheListener() {
    return Core::Runtime::Current().GetOrCreate<Listener>();
}
std::vector<AudioSource*>& Sources() {
    return TheListener().Sources;
}
} // namespace

void RefreshSourceVolumes() {
    for (AudioSource* s : Sources()) {
        s->ApplyVolume();
    }
}

float AudioListener::volume() {
    return TheListener().Volume;
}
void AudioListener::SetVolume(float value) {
    TheListener().Volume = std::clamp(value, 0.0f, 1.0f);
    RefreshSourceVolumes();
}
bool AudioListener::pause() {
    return TheListener().Pause;
}
void AudioListener::SetPause(bool value) {
    TheListener().Pause = value;
    for (AudioSource* s : Sources()) {
        value ? s->Pause() : s->UnPause();
    }
}

float AudioSource::EffectiveVolume(float scale) const {
    // The source's volume times the scale is clamped before the master volume applies: volume 0.8,
    // scale 2 and master 0.5 give 1 * 0.5 = 0.5, not 0.8.
    return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f) * TheListener().Volume;
}

void AudioSource::ApplyVolume() {
    IAudioBackend& b = AudioBackend::Current();
    if (_voice >= 0) {
        b.SetVolume(_voice, EffectiveVolume());
    }
    // Each one-shot keeps the scale it was started with, so its volume can be worked out again
    // here.
    for (const OneShot& s : _oneShots) {
        b.SetVolume(s.voice, EffectiveVolume(s.scale));
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the same clip again lets it play on. A different one stops the main voice but does
    // not start by itself, and one-shots are not touched.
    if (_clip != value && _voice >= 0) {
        AudioBackend::Current().Stop(_voice);
        _voice = -1;
    }
    _clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    _loop = value;
    if (_voice >= 0) {
        AudioBackend::Current().SetLoop(_voice, value);
    }
}

void AudioSource::SetPitch(float value) {
    // Reaches the main voice only; one-shots already running keep the pitch they started with.
    _pitch = std::clamp(value, MinPitch, MaxPitch);
    if (_voice >= 0) {
        AudioBackend::Current().SetPitch(_voice, _pitch);
    }
}

void AudioSource::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    _mute = value;
    ApplyVolume();
}

void AudioSource::PlayDelayed(float delay) {
    if (!isActiveAndEnabled()) {
        return;
    }
    IAudioBackend& b = AudioBackend::Current();
    // The main clip restarts instead of overlapping itself; PlayOneShot is the way to layer
    // sounds.
    if (_voice >= 0) {
        b.Stop(_voice);
    }
    _paused = false;
    // The backend gets an absolute start time on the clock of Now: at 10 seconds a delay of 0.5
    // means 10.5, and a negative delay counts as 0. Without a clip the voice becomes -1.
    _voice =
        _clip ? b.Play(_clip, _loop, _pitch, EffectiveVolume(), AudioBackend::Now() + std::max(0.0f, delay))
              : -1;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) {
        return;
    }
    const int voice = AudioBackend::Current().Play(std::move(clip), false, _pitch,
                                                   EffectiveVolume(volumeScale), AudioBackend::Now());
    // A negative number means no voice was given, so there is nothing to keep track of.
    if (voice >= 0) {
        _oneShots.push_back({voice, volumeScale});
    }
}

void AudioSource::Stop() {
    IAudioBackend& b = AudioBackend::Current();
    if (_voice >= 0) {
        b.Stop(_voice);
        _voice = -1;
    }
    for (const OneShot& s : _oneShots) {
        b.Stop(s.voice);
    }
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    IAudioBackend& b = AudioBackend::Current();
    if (_voice >= 0) {
        b.SetPaused(_voice, true);
    }
    for (const OneShot& s : _oneShots) {
        b.SetPaused(s.voice, true);
    }
}

void AudioSource::UnPause() {
    if (!_paused) {
        return;
    }
    _paused = false;
    IAudioBackend& b = AudioBackend::Current();
    if (_voice >= 0) {
        b.SetPaused(_voice, false);
    }
    for (const OneShot& s : _oneShots) {
        b.SetPaused(s.voice, false);
    }
}

bool AudioSource::isPlaying() const {
    IAudioBackend& b = AudioBackend::Current();
    // The backend is asked because a voice may have ended since the last Update, while its number
    // is still stored here.
    if (_voice >= 0 && b.IsPlaying(_voice)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&b](const OneShot& s) { return b.IsPlaying(s.voice); });
}

float AudioSource::time() const {
    return _voice >= 0 ? AudioBackend::Current().Time(_voice) : 0.0f;
}

void AudioSource::OnEnable() {
    Sources().push_back(this);
    // With the flag set, the clip starts from its beginning whenever this method runs, not just
    // the first time.
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Sources(), this);
}

// Does the same as OnDisable and may follow it: by then Stop finds no voices and the erase finds
// no entry.
void AudioSource::OnDestroy() {
    Stop();
    std::erase(Sources(), this);
}

void AudioSource::Update() {
    IAudioBackend& b = AudioBackend::Current();
    // The backend is brought up to the present first, so that voices ending by now are already
    // seen as ended below.
    b.Update(AudioBackend::Now());
    if (_voice >= 0 && !b.IsPlaying(_voice)) {
        _voice = -1;
    }
    // Finished one-shots are dropped here; otherwise the list would grow with every sound until
    // Stop.
    std::erase_if(_oneShots, [&b](const OneShot& s) { return !b.IsPlaying(s.voice); });
}

} // namespace Corvane::Engine
