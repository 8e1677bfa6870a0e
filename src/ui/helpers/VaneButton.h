#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

#include <functional>
#include <vector>

namespace Corvane::Engine {
class Button;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI {

// The game's button: the engine button of the same object, with a label
// whose colour follows the interactable state.
class VaneButton : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneButton>& d);

    // Set by the view's template; the label may be null.
    void Setup(Engine::TextComponent* buttonText, Engine::Color enabledTextColor,
               Engine::Color disabledTextColor);

    // The button of the same object, found on first use. Throws
    // InvalidOperationException when the object has none.
    Engine::Button& Button();
    Base::Event<>& Click();
    bool Interactable();
    void SetInteractable(bool interactable);
    // Listeners added here run on every click until UnsubscribeAll.
    void Subscribe(std::function<void()> onClick);
    void UnsubscribeAll() { _subscriptions.clear(); }

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    Engine::TextComponent* _buttonText = nullptr;
    Engine::Color _enabledTextColor = Engine::Color::white();
    Engine::Color _disabledTextColor = Engine::Color::white();
    Engine::Button* _button = nullptr;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::UI
