#pragma once

#include "base/Random.h"
#include "l10n/sound/BaseMixerController.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Sound {

// Sound effects on the shared mixer, under the category Sound.
class BaseSoundController {
public:
    static constexpr AudioCategory Category = AudioCategory::Sound;

    // Both must outlive the controller.
    BaseSoundController(BaseMixerController& mixerController, bool mute, Base::Random& random);

    void UpdateMute(bool mute);
    // Drops the request (without a callback) while the sound's copy limit
    // is reached, and plays nothing for a sound without clips: answers
    // whether it plays.
    bool PlaySound(const SoundModel& model, float firstPlayDelaySeconds, std::uint32_t repeatTime,
                   std::function<void()> onPlaySoundFinished);
    void StopLast(const std::string& soundId) { _mixer.StopLast(soundId); }
    void StopAll(const std::string& soundId) { _mixer.StopAll(soundId); }
    void StopAll() { _mixer.StopAll(Category); }
    int GetPlayingSounds(const std::string& soundId) const { return _mixer.GetPlayingSounds(soundId); }

private:
    BaseMixerController& _mixer;
    bool _mute;
    Base::Random& _random;
};

} // namespace Corvane::Tallyrun::Sound
