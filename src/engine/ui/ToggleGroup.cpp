#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Corvane::Engine {

void ToggleGroup::DescribeCopy(CopyDescription<ToggleGroup>& d) {
    d.Base<Behaviour>().Field(&ToggleGroup::_allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const auto& h : _toggles) {
        if (Toggle* t = h.Get()) {
            live.push_back(t);
        }
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::none_of(_toggles.begin(), _toggles.end(),
                               [toggle](const Handle<Toggle>& h) { return h.Get() == toggle; })) {
        _toggles.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Handle<Toggle>& h) { return !h.Get() || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Live()) {
        if (t != toggle && t->isOn()) {
            if (notify) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Live()) {
        if (t->isOn()) {
            on.push_back(t);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Live()) {
        if (t->isOn()) {
            return t;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = _allowSwitchOff;
    _allowSwitchOff = true;
    for (Toggle* t : Live()) {
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    const auto live = Live();
    if (!_allowSwitchOff && !AnyTogglesOn() && !live.empty()) {
        live.front()->SetIsOn(true);
        NotifyToggleOn(live.front());
    }
    // More than one on (toggles registered on before they joined): the first stays.
    if (Toggle* first = GetFirstActiveToggle()) {
        NotifyToggleOn(first);
    }
}

} // namespace Corvane::Engine
