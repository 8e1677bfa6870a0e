#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace Corvane::Engine {

class Toggle;

// At most one of its active toggles is on; without `allowSwitchOff`,
// exactly one is once any toggle is registered (the first when none is).
class ToggleGroup : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<ToggleGroup>& d);

    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    // Toggles join when enabled with this group and leave when disabled.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // `toggle` was switched on: the others go off (with notification).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Every toggle off, even without `allowSwitchOff`.
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Live() const;
    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

} // namespace Corvane::Engine
