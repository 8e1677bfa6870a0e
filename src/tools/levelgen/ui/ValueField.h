#pragma once

#include "base/Event.h"
#include "engine/ui/Selectable.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

// An edit control of one value: setting a different value shows it and
// raises OnValueChanged; SetValueAndNotify does both even for an equal one.
// OnInteractableChanged hears the control's interactable state when the
// control is set up (Setup of the concrete field) and whenever it changes.
template <typename T> class ValueField : public Engine::Selectable {
public:
    Base::Event<T>& OnValueChanged() { return _onValueChanged; }
    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (IsEqual(value, _value)) {
            return;
        }
        SetValueAndNotify(value);
    }
    void SetValueAndNotify(const T& value) {
        _value = value;
        UpdateValuePresentation(value);
        _onValueChanged.Invoke(value);
    }

protected:
    virtual bool IsEqual(const T& a, const T& b) const = 0;
    virtual void UpdateValuePresentation(const T& value) = 0;
    virtual void OnInteractableChanged(bool /*interactable*/) {}

    // The concrete field calls this once its parts are set.
    void StartInteractableTracking() {
        _interactableSeen = IsInteractable();
        OnInteractableChanged(_interactableSeen);
    }
    void Update() override {
        Engine::Selectable::Update();
        if (const bool now = IsInteractable(); now != _interactableSeen) {
            _interactableSeen = now;
            OnInteractableChanged(now);
        }
    }

private:
    T _value{};
    bool _interactableSeen = true;
    Base::Event<T> _onValueChanged;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
