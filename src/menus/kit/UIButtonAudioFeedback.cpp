/*
 * Plays a click sound according to the button state remembered from the latest Awake or Update. A
 * click that itself disables the button therefore still sounds, as the remembered state changes no
 * earlier than the next Update.
 */
#include "menus/kit/UIButtonAudioFeedback.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::Tallyrun::UI {

void UIButtonAudioFeedback::DescribeCopy(Engine::CopyDescription<UIButtonAudioFeedback>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&UIButtonAudioFeedback::_feedbackId)
        .Field(&UIButtonAudioFeedback::_sounds);
}

void UIButtonAudioFeedback::Setup(Sound::SoundId::UI feedbackId,
                                  std::shared_ptr<Sound::IPlaybackController> sounds) {
    _feedbackId = feedbackId;
    _sounds = std::move(sounds);
}

void UIButtonAudioFeedback::Awake() {
    Remember();
}

void UIButtonAudioFeedback::Update() {
    Remember();
}

void UIButtonAudioFeedback::Remember() {
    // The lookup repeats while the handle is empty, so a button component added later is found.
    if (!_button) {
        _button = Engine::Handle<Engine::Selectable>(gameObject()->GetComponent<Engine::Selectable>());
    }
    const Engine::Selectable* button = _button.Get();
    // Without a button the state is false and clicks are silent.
    _interactable = button && button->interactable();
}

void UIButtonAudioFeedback::OnPointerClick(Engine::PointerEventData&) {
    if (_interactable && _sounds) {
        _sounds->PlaySound(Sound::SoundId::GetId(_feedbackId), 0);
    }
}

} // namespace Corvane::Tallyrun::UI
