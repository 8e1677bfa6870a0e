#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Corvane::Engine {

void Toggle::DescribeCopy(CopyDescription<Toggle>& d) {
    d.Base<Selectable>()
        .Field(&Toggle::_isOn)
        .Field(&Toggle::_toggleTransition)
        .Reference(&Toggle::_graphic)
        .Reference(&Toggle::_group);
}

void Toggle::SetGraphic(Graphic* value) {
    _graphic = value;
    ShowGraphic(true);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = _group.Get(); old && old != value) {
        old->UnregisterToggle(this);
    }
    _group = value;
    if (value && isActiveAndEnabled()) {
        value->RegisterToggle(this);
        if (_isOn) {
            value->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) {
        g->RegisterToggle(this);
        if (_isOn) {
            g->NotifyToggleOn(this, false);
        }
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = _group.Get()) {
        g->UnregisterToggle(this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) {
        return;
    }
    ToggleGroup* g = _group.Get();
    // The last one on in a group that allows no switch-off stays on.
    if (!value && g && isActiveAndEnabled() && !g->allowSwitchOff() && g->AnyTogglesOn() &&
        g->ActiveToggles().size() == 1 && g->ActiveToggles().front() == this) {
        return;
    }
    _isOn = value;
    if (value && g && isActiveAndEnabled()) {
        g->NotifyToggleOn(this, notify);
    }
    ShowGraphic(_toggleTransition == ToggleTransition::None);
    if (notify) {
        _onValueChanged.Invoke(value);
    }
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = _graphic.Get()) {
        g->CrossFadeColor({1, 1, 1, _isOn ? 1.0f : 0.0f}, instant ? 0 : 0.1f, true, true);
    }
}

} // namespace Corvane::Engine
