/*
 * Flips a switch on pointer down and animates the change. OnPointerDown ignores input while
 * _isAnimationPlayed is set; otherwise it calls SetState, then the click action, then the event.
 * SetState starts both tweens and sets that flag, which the handle's tween clears when it is
 * killed. SetStartValue places the same parts without touching the flag.
 */
#include "ui/helpers/VaneToggle.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Corvane::Tallyrun::UI {

void VaneToggle::DescribeCopy(Engine::CopyDescription<VaneToggle>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VaneToggle::_disableBackColor)
        .Field(&VaneToggle::_enableBackColor)
        .Reference(&VaneToggle::back)
        .Reference(&VaneToggle::handle)
        .Field(&VaneToggle::_state);
}

void VaneToggle::SetColors(Engine::Color disableBackColor, Engine::Color enableBackColor) {
    _disableBackColor = disableBackColor;
    _enableBackColor = enableBackColor;
}

void VaneToggle::OnPointerDown(Engine::PointerEventData& e) {
    (void)e;
    if (_isAnimationPlayed) {
        return;
    }
    SetState(!_state);
    if (_onClick) {
        _onClick(_state);
    }
    _clicked.Invoke(true);
}

void VaneToggle::SetState(bool state) {
    Engine::Tweens::GraphicColor(back, state ? _enableBackColor : _disableBackColor, _Time);
    _isAnimationPlayed = true;
    // The target is the negated current x, so the handle must rest at one side: 12 goes to -12,
    // while 0 would stay.
    Engine::RectTransform* handleRect = handle->rectTransform();
    // Also when the handle goes away mid-way, so the switch never locks.
    Engine::Tweens::AnchoredPositionX(handleRect, -handleRect->anchoredPosition().x, _Time)
        .SetLink(this)
        .OnKill([this] { _isAnimationPlayed = false; });
    _state = state;
}

void VaneToggle::SetStartValue(bool state) {
    back->SetColor(state ? _enableBackColor : _disableBackColor);
    Engine::RectTransform* handleRect = handle->rectTransform();
    Engine::Vector2 position = handleRect->anchoredPosition();
    // The distance without its sign, so repeated calls agree: from -12 or 12, true gives 12 and
    // false gives -12.
    const float side = std::fabs(position.x);
    position.x = state ? side : -side;
    handleRect->SetAnchoredPosition(position);
    _state = state;
}

} // namespace Corvane::Tallyrun::UI
