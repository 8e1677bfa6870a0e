/*
 * Plays clips on engine audio sources that are reused through a pool, and keeps the playing ones
 * listed by sound id. Play takes a source, registers it and, for a one-shot, starts a routine that
 * waits for the end; a stop or a finished play goes through Release, which returns the source to
 * the pool. Routines outlive the call that started them, so each remembers the source's Generation
 * and gives up once Release has raised it. Fades share one routine, StartVolumeChange, whose end
 * callback does the release when a sound is faded out.
 */
#include "l10n/sound/BaseMixerController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <set>

namespace Corvane::Tallyrun::Sound {

using Engine::Routine;

// The draw is scaled into the clip's range: with 0.9 to 1.1 a draw of 0.5 gives 0.9 + 0.5 * 0.2 =
// 1.0. When MaxPitch is not above MinPitch nothing is drawn and MinPitch is used.
float BaseMixerController::GetRandomPitchBetweenMinAndMax(const AudioClipModel& model, Base::Random& random) {
    if (model.MinPitch < model.MaxPitch) {
        return model.MinPitch + static_cast<float>(random.NextDouble()) * (model.MaxPitch - model.MinPitch);
    }
    return model.MinPitch;
}

std::shared_ptr<ExtendedAudioSource> BaseMixerController::TakeSource(const std::string& soundId,
                                                                     AudioCategory category) {
    std::shared_ptr<ExtendedAudioSource> source;
    // The source released last is reused first; a new engine component is added only when the pool
    // is empty, so the number of components follows the highest number of sources in use at once.
    if (!_availableAudioSources.empty()) {
        source = std::move(_availableAudioSources.back());
        _availableAudioSources.pop_back();
        source->InPool = false;
    } else {
        source = std::make_shared<ExtendedAudioSource>();
        auto* engineSource = gameObject()->AddComponent<Engine::AudioSource>();
        engineSource->SetPlayOnAwake(false);
        source->AudioSource = engineSource;
        ++_created;
    }
    source->SoundId = soundId;
    source->Category = category;
    return source;
}

void BaseMixerController::Play(const std::string& soundId, const AudioClipModel& audioClipModel, bool muted,
                               AudioCategory audioCategory, float firstPlayDelaySeconds,
                               std::uint32_t repeatTime, std::function<void()> onPlaySoundFinished,
                               float fadeInDurationSeconds) {
    auto source = TakeSource(soundId, audioCategory);
    // Registered before the clip starts, so a play still waiting for its delay already counts in
    // GetPlayingSounds and can be stopped.
    _playingSounds[soundId].push_back(source);
    Engine::AudioSource* engineSource = source->AudioSource.Get();
    if (engineSource) {
        engineSource->SetClip(audioClipModel.AudioClip);
        // Only 0 loops. Every other count plays the clip once, and the routine below then sees it
        // end.
        engineSource->SetLoop(repeatTime == 0);
        // Used only when SetRandom has given no generator.
        Base::Random fallback(0);
        engineSource->SetPitch(GetRandomPitchBetweenMinAndMax(audioClipModel, _random ? *_random : fallback));
        source->Volume = audioClipModel.VolumeFactor;
        engineSource->SetVolume(source->Volume);
        engineSource->SetMute(muted);
        engineSource->PlayDelayed(firstPlayDelaySeconds);
    }
    if (repeatTime != 0) {
        const std::uint64_t generation = source->Generation;
        // The lambda captures nothing and takes all it needs as parameters: a coroutine copies its
        // parameters into its frame, while captures would stay in the lambda object, which is gone
        // when Play returns.
        auto wait = [](BaseMixerController* mixer, std::shared_ptr<ExtendedAudioSource> played,
                       std::uint64_t gen, float delay, std::function<void()> callback) -> Routine {
            if (delay > 0) {
                co_yield Engine::WaitForSecondsRealtime{delay};
            }
            // One more frame passes before isPlaying is first asked, after the delay if there is
            // one.
            co_yield nullptr;
            while (played->Generation == gen) {
                Engine::AudioSource* s = played->AudioSource.Get();
                // A source whose engine component is gone counts as ended, so its play is still
                // released and called back.
                if (!s || !s->isPlaying()) {
                    break;
                }
                co_yield nullptr;
            }
            if (!mixer->IsRegistered(played, gen)) {
                co_return; // stopped by someone: no callback
            }
            // Released before the callback runs, so a callback that plays the next sound finds
            // this source in the pool and the id's count already lowered.
            mixer->Release(played);
            if (callback) {
                callback();
            }
        };
        StartCoroutine(wait(this, source, generation, firstPlayDelaySeconds, std::move(onPlaySoundFinished)));
    }
    if (fadeInDurationSeconds > 0) {
        if (engineSource) {
            // Silence is set at once, so the clip is not heard at full volume before the fade's
            // first step. The target stays in source->Volume.
            engineSource->SetVolume(0);
        }
        StartVolumeChange(source, 0, source->Volume, fadeInDurationSeconds, nullptr);
    }
}

bool BaseMixerController::IsRegistered(const std::shared_ptr<ExtendedAudioSource>& source,
                                       std::uint64_t generation) const {
    // A source taken again from the pool is not in the pool either, so InPool alone would not tell
    // an old play from a new one; the generation does.
    if (source->Generation != generation || source->InPool) {
        return false;
    }
    auto it = _playingSounds.find(source->SoundId);
    return it != _playingSounds.end() && std::ranges::find(it->second, source) != it->second.end();
}

// The single way back to the pool. A second call for a source already there does nothing, so it
// cannot be pooled twice and handed to two plays.
void BaseMixerController::Release(const std::shared_ptr<ExtendedAudioSource>& source) {
    if (source->InPool) {
        return;
    }
    if (Engine::AudioSource* engineSource = source->AudioSource.Get()) {
        engineSource->Stop();
        engineSource->SetClip(nullptr);
    }
    // Ends the claim of any wait or fade routine still running for this play; they compare this
    // number and leave without their callbacks.
    ++source->Generation;
    source->InPool = true;
    // The pool takes its copy before the erase below, because StopLast passes a reference to an
    // element of that same list, which the erase destroys.
    _availableAudioSources.push_back(source);
    if (auto it = _playingSounds.find(source->SoundId); it != _playingSounds.end()) {
        std::erase(it->second, source);
    }
}

void BaseMixerController::StopLast(const std::string& soundId) {
    auto it = _playingSounds.find(soundId);
    // The id keeps its entry after its last source is released, so an empty list is as usual here
    // as a missing id.
    if (it == _playingSounds.end() || it->second.empty()) {
        return;
    }
    Release(it->second.back());
}

void BaseMixerController::StopAll(const std::string& soundId) {
    if (soundId.empty()) {
        return;
    }
    auto it = _playingSounds.find(soundId);
    if (it == _playingSounds.end()) {
        return;
    }
    // Release erases from the live list, so the loop walks a copy.
    const auto sources = it->second;
    for (const auto& source : sources) {
        Release(source);
    }
}

// With no source under the id nothing fades and `callback` never runs; a caller that depends on it
// must check GetPlayingSounds first.
void BaseMixerController::StopAll(const std::string& soundId, float fadeDurationSeconds,
                                  std::function<void()> callback) {
    auto it = _playingSounds.find(soundId);
    if (it == _playingSounds.end()) {
        return;
    }
    const auto sources = it->second;
    for (const auto& source : sources) {
        Engine::AudioSource* engineSource = source->AudioSource.Get();
        // The fade starts from the present volume, so a sound faded out in the middle of its
        // fade-in does not jump to full volume first.
        const float from = engineSource ? engineSource->volume() : 0.0f;
        StartVolumeChange(source, from, 0, fadeDurationSeconds, [this, source, callback] {
            Release(source);
            if (callback) {
                callback();
            }
        });
    }
}

void BaseMixerController::StopAll(AudioCategory category) {
    // Ids are gathered first because stopping edits the lists being walked. An id found here is
    // stopped as a whole, whatever the category of its other sources.
    std::set<std::string> ids;
    for (const auto& [id, sources] : _playingSounds) {
        for (const auto& source : sources) {
            if (source->Category == category) {
                ids.insert(id);
            }
        }
    }
    for (const auto& id : ids) {
        StopAll(id);
    }
}

int BaseMixerController::GetPlayingSounds(const std::string& soundId) const {
    auto it = _playingSounds.find(soundId);
    return it == _playingSounds.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<std::shared_ptr<ExtendedAudioSource>>
BaseMixerController::Playing(const std::string& soundId) const {
    auto it = _playingSounds.find(soundId);
    return it == _playingSounds.end() ? std::vector<std::shared_ptr<ExtendedAudioSource>>{} : it->second;
}

// Reaches only sources registered now; later plays get their mute from the argument to Play.
void BaseMixerController::SetCategoryMute(AudioCategory category, bool mute) {
    for (const auto& [id, sources] : _playingSounds) {
        for (const auto& source : sources) {
            if (source->Category == category) {
                if (Engine::AudioSource* engineSource = source->AudioSource.Get()) {
                    engineSource->SetMute(mute);
                }
            }
        }
    }
}

void BaseMixerController::StartVolumeChange(std::shared_ptr<ExtendedAudioSource> source, float from, float to,
                                            float duration, std::function<void()> onEnd) {
    auto change = [](std::shared_ptr<ExtendedAudioSource> target, std::uint64_t gen, float start, float end,
                     float seconds, std::function<void()> done) -> Routine {
        float elapsed = 0;
        while (elapsed < seconds) {
            if (target->Generation != gen) {
                co_return; // released meanwhile: the source is no longer ours
            }
            if (Engine::AudioSource* s = target->AudioSource.Get()) {
                // A fade from 1 to 0 over 2 seconds stands at 1 + 0.25 * (0 - 1) = 0.75 after half
                // a second. A duration of 0 or less skips the loop, so there is no division by it,
                // and the end volume is set directly.
                s->SetVolume(start + std::clamp(elapsed / seconds, 0.0f, 1.0f) * (end - start));
            }
            elapsed += Engine::Time::unscaledDeltaTime();
            co_yield nullptr;
        }
        // Checked again since the source may have been released during the last yield; `done` must
        // not then release someone else's play.
        if (target->Generation != gen) {
            co_return;
        }
        if (Engine::AudioSource* s = target->AudioSource.Get()) {
            s->SetVolume(end);
        }
        if (done) {
            done();
        }
    };
    // Read before the call below, which moves `source` away; argument order is not fixed, so
    // reading it there could meet an empty pointer.
    const std::uint64_t generation = source->Generation;
    StartCoroutine(change(std::move(source), generation, from, to, duration, std::move(onEnd)));
}

} // namespace Corvane::Tallyrun::Sound
