#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "l10n/sound/SoundId.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::UI {

// A click sound on every click, interactable or not; it does not vibrate.
class UIButtonAudioHapticFeedback : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<UIButtonAudioHapticFeedback>& d);

    // Authored in templates; a null player stays silent.
    void Setup(Sound::SoundId::UI feedbackId, std::shared_ptr<Sound::IPlaybackController> sounds);

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Sound::SoundId::UI _feedbackId = Sound::SoundId::UI::UISecondaryButtonsPressed;
    std::shared_ptr<Sound::IPlaybackController> _sounds;
};

} // namespace Corvane::Tallyrun::UI
