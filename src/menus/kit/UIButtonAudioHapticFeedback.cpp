/*
 * Plays the configured sound for each pointer click without looking at any button state. The sound
 * id and the player are the whole state, and both are listed in DescribeCopy.
 */
#include "menus/kit/UIButtonAudioHapticFeedback.h"

#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::Tallyrun::UI {

void UIButtonAudioHapticFeedback::DescribeCopy(Engine::CopyDescription<UIButtonAudioHapticFeedback>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&UIButtonAudioHapticFeedback::_feedbackId)
        .Field(&UIButtonAudioHapticFeedback::_sounds);
}

void UIButtonAudioHapticFeedback::Setup(Sound::SoundId::UI feedbackId,
                                        std::shared_ptr<Sound::IPlaybackController> sounds) {
    _feedbackId = feedbackId;
    _sounds = std::move(sounds);
}

void UIButtonAudioHapticFeedback::OnPointerClick(Engine::PointerEventData&) {
    // The player is empty until Setup supplies one.
    if (_sounds) {
        _sounds->PlaySound(Sound::SoundId::GetId(_feedbackId), 0);
    }
}

} // namespace Corvane::Tallyrun::UI
