#pragma once

#include "base/Random.h"
#include "engine/Behaviour.h"
#include "engine/audio/AudioSource.h"
#include "l10n/sound/SoundModels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Tallyrun::Sound {

// One pooled engine audio source and what it plays now. `Generation`
// changes on every release, so a routine started for an earlier play can
// tell that the source is no longer its own.
struct ExtendedAudioSource {
    Engine::Handle<Engine::AudioSource> AudioSource;
    std::string SoundId;
    AudioCategory Category = AudioCategory::Sound;
    float Volume = 1;
    std::uint64_t Generation = 0;
    bool InPool = false;
};

// Plays clips on pooled audio sources of its own object, registered per
// sound id until they end or are stopped. Its routines (waits for the end
// of a play, volume fades) run on real time, so a paused game neither
// holds a sound's end back nor freezes a fade. Main thread only.
class BaseMixerController final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BaseMixerController>& d) { d.Base<Engine::Behaviour>(); }

    // `random` draws the pitches; it must outlive the mixer.
    void SetRandom(Base::Random* random) { _random = random; }

    // Plays once, or in a loop for `repeatTime` 0 (then never calls back).
    // `onPlaySoundFinished` runs when a one-shot play ends by itself.
    void Play(const std::string& soundId, const AudioClipModel& audioClipModel, bool muted,
              AudioCategory audioCategory, float firstPlayDelaySeconds, std::uint32_t repeatTime,
              std::function<void()> onPlaySoundFinished, float fadeInDurationSeconds);
    void StopLast(const std::string& soundId);
    void StopAll(const std::string& soundId);
    // Fades every source of the id to silence, then releases it and runs
    // `callback`, once per source.
    void StopAll(const std::string& soundId, float fadeDurationSeconds, std::function<void()> callback);
    void StopAll(AudioCategory category);
    int GetPlayingSounds(const std::string& soundId) const;
    void SetCategoryMute(AudioCategory category, bool mute);
    // The sources registered under the id, in play order.
    std::vector<std::shared_ptr<ExtendedAudioSource>> Playing(const std::string& soundId) const;
    int PooledSources() const { return static_cast<int>(_availableAudioSources.size()); }
    int CreatedSources() const { return _created; }

    // A pitch by the clip's rule.
    static float GetRandomPitchBetweenMinAndMax(const AudioClipModel& model, Base::Random& random);

private:
    std::shared_ptr<ExtendedAudioSource> TakeSource(const std::string& soundId, AudioCategory category);
    void Release(const std::shared_ptr<ExtendedAudioSource>& source);
    bool IsRegistered(const std::shared_ptr<ExtendedAudioSource>& source, std::uint64_t generation) const;
    void StartVolumeChange(std::shared_ptr<ExtendedAudioSource> source, float from, float to, float duration,
                           std::function<void()> onEnd);

    std::vector<std::shared_ptr<ExtendedAudioSource>> _availableAudioSources;
    std::unordered_map<std::string, std::vector<std::shared_ptr<ExtendedAudioSource>>> _playingSounds;
    Base::Random* _random = nullptr;
    int _created = 0;
};

} // namespace Corvane::Tallyrun::Sound
