#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/Random.h"
#include "l10n/sound/BaseMixerController.h"
#include "l10n/sound/SoundModels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Sound {

// The one entry point of sound effects and music, by text id. It is set up
// on first use: a hidden "MixerController" object kept across scene loads,
// with the sound and music controllers over its mixer. Registered sets are
// merged into one table per kind, a set of higher priority winning for
// equal ids (equal priorities: the later registered wins). Muting is held
// by named reasons: the first reason mutes, removing the last unmutes.
// Main thread only; needs an engine host.
namespace PlaybackController {

void AddSettings(std::shared_ptr<const ISoundEngineSettings> settings);
void RemoveSettings(const std::shared_ptr<const ISoundEngineSettings>& settings);

// Ids without a sound are ignored (the callback never runs). `repeatTime`
// 0 loops until stopped; any other value plays once and then calls back.
void PlaySound(const std::string& id, float firstPlayDelaySeconds = 0, std::uint32_t repeatTime = 1,
               std::function<void()> onPlaySoundFinished = nullptr);
template <Base::NamedEnum E>
void PlaySound(E id, float firstPlayDelaySeconds = 0, std::uint32_t repeatTime = 1,
               std::function<void()> onPlaySoundFinished = nullptr) {
    PlaySound(std::string(Base::NameOf(id)), firstPlayDelaySeconds, repeatTime,
              std::move(onPlaySoundFinished));
}
void StopLastSound(const std::string& soundId);
void StopAllSounds(const std::string& soundId);
void StopAllSounds();
int GetPlayingSounds(const std::string& soundId);
// Plays any clip under an id made for it on its first play.
void PlayCustom(const std::shared_ptr<Engine::AudioClip>& clip);

void AddSoundMuteReason(const std::string& reason);
void RemoveSoundMuteReason(const std::string& reason);
void AddMusicMuteReason(const std::string& reason);
void RemoveMusicMuteReason(const std::string& reason);
bool SoundMute();
bool MusicMute();
Base::Event<bool>& OnSoundMuteChanged();
Base::Event<bool>& OnMusicMuteChanged();

// With the default transition (Instant); unknown ids are ignored.
void PlayPlaylist(const std::string& id);
void StopCurrentMusicPlaylist();

// The mixer, made on first use.
BaseMixerController& Mixer();
// Replaces the generator of pitches, clip choices and shuffles (the
// default is seeded from the clock); for tests.
void SetRandom(std::unique_ptr<Base::Random> random);

} // namespace PlaybackController

} // namespace Corvane::Tallyrun::Sound
