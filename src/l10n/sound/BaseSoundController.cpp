/*
 * Starts sound effects on the shared mixer, choosing one of the sound's clips at random and
 * holding back copies beyond its limit. The mixer does the counting, so this class keeps no list
 * of its own.
 */
#include "l10n/sound/BaseSoundController.h"

namespace Corvane::Tallyrun::Sound {

BaseSoundController::BaseSoundController(BaseMixerController& mixerController, bool mute,
                                         Base::Random& random)
    : _mixer(mixerController), _mute(mute), _random(random) {}

void BaseSoundController::UpdateMute(bool mute) {
    _mute = mute;
    _mixer.SetCategoryMute(Category, mute);
}

bool BaseSoundController::PlaySound(const SoundModel& model, float firstPlayDelaySeconds,
                                    std::uint32_t repeatTime, std::function<void()> onPlaySoundFinished) {
    if (model.AudioClipModels.empty()) {
        return false;
    }
    const auto playing = static_cast<float>(_mixer.GetPlayingSounds(model.Id));
    // A limit of 0 means no limit. With 2, a request passes while 0 or 1 copies are registered and
    // is refused at 2; copies still waiting for their delay count too.
    if (model.MaxCountSameTime != 0 && model.MaxCountSameTime <= playing) {
        return false;
    }
    const auto count = static_cast<std::int32_t>(model.AudioClipModels.size());
    const AudioClipModel& clip = model.AudioClipModels[static_cast<std::size_t>(_random.Next(count))];
    _mixer.Play(model.Id, clip, _mute, Category, firstPlayDelaySeconds, repeatTime,
                std::move(onPlaySoundFinished), 0);
    return true;
}

} // namespace Corvane::Tallyrun::Sound
