/*
 * Hands the module's sound set to the shared playback engine on the first Initialize and forwards
 * play requests to it; the play calls do not check whether registration has happened.
 */
#include "daily_challenge/core/root/DailyChallengeSoundController.h"

#include "l10n/sound/PlaybackController.h"

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengeSoundController::Initialize() {
    if (!_registered) {
        Sound::PlaybackController::AddSettings(_soundSet);
        _registered = true;
    }
}

void DailyChallengeSoundController::PlayClick() const {
    Sound::PlaybackController::PlaySound(_clickSoundId);
}

void DailyChallengeSoundController::PlaySound(DailyChallengeSoundType type) const {
    Sound::PlaybackController::PlaySound(type);
}

} // namespace Corvane::Tallyrun::DailyChallenge
