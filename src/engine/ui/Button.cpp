/*
 * Passes a left click to the listeners unless the button is inactive or non-interactable.
 */
#include "engine/ui/Button.h"

namespace Corvane::Engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _onClick.Invoke();
}

} // namespace Corvane::Engine
