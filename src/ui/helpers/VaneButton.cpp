/*
 * Wraps the engine button of the same object, which Button finds and caches; the other calls that
 * need it go through there, so they throw alike when it is absent. Subscribe keeps each click
 * subscription in a list, and clearing that list is how listeners are dropped.
 */
#include "ui/helpers/VaneButton.h"

#include "base/Exceptions.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

#include <utility>

namespace Corvane::Tallyrun::UI {

void VaneButton::DescribeCopy(Engine::CopyDescription<VaneButton>& d) {
    // The cached button is not listed, as it belongs to this object and a copy has to find its
    // own.
    d.Base<Engine::Behaviour>()
        .Reference(&VaneButton::_buttonText)
        .Field(&VaneButton::_enabledTextColor)
        .Field(&VaneButton::_disabledTextColor);
}

void VaneButton::Setup(Engine::TextComponent* buttonText, Engine::Color enabledTextColor,
                       Engine::Color disabledTextColor) {
    _buttonText = buttonText;
    _enabledTextColor = enabledTextColor;
    _disabledTextColor = disabledTextColor;
}

Engine::Button& VaneButton::Button() {
    if (!_button) {
        _button = GetComponent<Engine::Button>();
        if (!_button) {
            throw Base::InvalidOperationException("A VaneButton needs a Button on its object.");
        }
    }
    return *_button;
}

Base::Event<>& VaneButton::Click() {
    return Button().onClick();
}

bool VaneButton::Interactable() {
    return Button().interactable();
}

void VaneButton::SetInteractable(bool interactable) {
    // Goes first, as it throws without a button and the label then keeps its colour.
    Button().SetInteractable(interactable);
    if (_buttonText) {
        _buttonText->SetColor(interactable ? _enabledTextColor : _disabledTextColor);
    }
}

void VaneButton::Subscribe(std::function<void()> onClick) {
    _subscriptions.push_back(Click().Subscribe(std::move(onClick)));
}

} // namespace Corvane::Tallyrun::UI
