/*
 * Routes presses of a panel, and clicks made from code, into the callback that Subscribe keeps.
 * The panel is dressed first, because that is where `_button` gets its value, and Subscribe, Lock
 * and UnlockAndSetActual skip their button work while it is unset. Unsubscribe empties the
 * callback and drops the listener.
 */
#include "events/framework/ui/widgets/EventUiKitTryButton.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core {

void EventUiKitTryButton::Subscribe(std::function<void()> onClick, std::function<void()> onTryUsed) {
    (void)onClick;
    _onClickCallback = std::move(onTryUsed);
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void EventUiKitTryButton::Unsubscribe() {
    _onClickCallback = nullptr;
    _click.Reset();
}

// Needs a callback from Subscribe but no engine button, and Lock does not hold it back.
void EventUiKitTryButton::AutomaticClick() {
    OnClick();
}

void EventUiKitTryButton::Lock() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(false);
    }
}

void EventUiKitTryButton::UnlockAndSetActual() {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(true);
    }
}

void EventUiKitTryButton::OnClick() {
    if (_onClickCallback) {
        _onClickCallback();
    }
}

namespace EventUiKit {

Engine::GameObject* TryButtonRoot(const char* name, Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    return root;
}

void DressTryButton(Engine::GameObject* root, EventUiKitTryButton& button, Engine::Color fill) {
    UI::TemplateParts::Panel(root, fill, nullptr, true);
    auto* clickable = root->AddComponent<Engine::Button>();
    // With no transition the engine leaves the fill's colour as it is when the button is pressed
    // or locked.
    clickable->SetTransition(Engine::Selectable::Transition::None);
    button._button = clickable;
}

} // namespace EventUiKit

} // namespace Corvane::Tallyrun::Events::Core
