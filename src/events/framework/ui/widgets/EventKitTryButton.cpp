/*
 * Turns a press into a call of one stored callback. DressTryButton has to set the clickable part
 * before Subscribe runs, since Subscribe attaches its listener just to a button that is already
 * there. Real and automatic presses meet in OnClick, which does nothing once Unsubscribe has
 * emptied the callback.
 */
#include "events/framework/ui/widgets/EventKitTryButton.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core {

void EventKitTryButton::Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) {
    (void)onClick;
    _onClickCallback = std::move(onTryUsed);
    if (Engine::Button* button = _button.Get()) {
        // The listener holds a bare `this`, so it must not fire after this object is gone.
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void EventKitTryButton::Unsubscribe() {
    _onClickCallback = nullptr;
    _click.Reset();
}

void EventKitTryButton::AutomaticClick() {
    // Calls the handler directly, so it counts a try even while Lock keeps the button from taking
    // presses.
    OnClick();
}

void EventKitTryButton::Lock() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(false);
    }
}

void EventKitTryButton::UnlockAndSetActual() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
    }
}

void EventKitTryButton::OnClick() {
    if (_onClickCallback) {
        _onClickCallback();
    }
}

namespace EventKit {

Engine::GameObject* TryButtonRoot(const char* name, Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    return root;
}

void DressTryButton(Engine::GameObject* root, EventKitTryButton& button, Engine::Color fill) {
    UI::TemplateParts::Panel(root, fill, nullptr, true);
    auto* clickable = root->AddComponent<Engine::Button>();
    clickable->SetTransition(Engine::Selectable::Transition::None);
    button._button = clickable;
}

} // namespace EventKit

} // namespace Corvane::Tallyrun::Events::Core
