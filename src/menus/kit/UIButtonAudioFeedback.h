#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "l10n/sound/SoundId.h"

#include <memory>

namespace Corvane::Engine {
class Selectable;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::UI {

// The click sound of the button on its object, only while the button is
// interactable (as it was last seen, at creation and each frame).
class UIButtonAudioFeedback : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<UIButtonAudioFeedback>& d);

    // Authored in templates; a null player stays silent.
    void Setup(Sound::SoundId::UI feedbackId, std::shared_ptr<Sound::IPlaybackController> sounds);

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Remember();

    Sound::SoundId::UI _feedbackId = Sound::SoundId::UI::UIMainButtonsPressed;
    std::shared_ptr<Sound::IPlaybackController> _sounds;
    Engine::Handle<Engine::Selectable> _button;
    bool _interactable = false;
};

} // namespace Corvane::Tallyrun::UI
