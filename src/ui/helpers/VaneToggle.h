#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/EventSystem.h"

#include <functional>

namespace Corvane::Engine {
class Image;
}

namespace Corvane::Tallyrun::UI {

// The game's switch: a tap flips it, fading the background between two
// colours and sliding the handle to the other side of x = 0 in 0.2 s. Taps
// during that animation are dropped. Background and handle must be set.
class VaneToggle : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    static constexpr float _Time = 0.2f;

    static void DescribeCopy(Engine::CopyDescription<VaneToggle>& d);

    Engine::Image* back = nullptr;
    Engine::Image* handle = nullptr;

    void SetColors(Engine::Color disableBackColor, Engine::Color enableBackColor);

    // Keeps one click action, replacing any earlier one; it runs with the
    // new state after each tap.
    void Subscribe(std::function<void(bool)> onClick) { _onClick = std::move(onClick); }
    void Unsubscribe() { _onClick = nullptr; }
    // Raised with true after each tap, after the click action.
    Base::Event<bool>& Clicked() { return _clicked; }

    bool State() const { return _state; }
    // Animates to the other side whatever `state` is: write it only to
    // change the state.
    void SetState(bool state);
    // The look of `state` at once, without animation.
    void SetStartValue(bool state);
    bool IsAnimationPlayed() const { return _isAnimationPlayed; }

    void OnPointerDown(Engine::PointerEventData& e) override;

private:
    Engine::Color _disableBackColor = Engine::Color::white();
    Engine::Color _enableBackColor = Engine::Color::white();
    std::function<void(bool)> _onClick;
    bool _state = false;
    bool _isAnimationPlayed = false;
    Base::Event<bool> _clicked;
};

} // namespace Corvane::Tallyrun::UI
