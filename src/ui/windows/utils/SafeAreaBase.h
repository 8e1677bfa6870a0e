#pragma once

#include "engine/Behaviour.h"
#include "ui/windows/VaneScreenOrientation.h"

namespace Corvane::VaneUI {

// A component that keeps window content inside the device's safe area.
// Views apply it on their first show and pass rotations on to it.
class SafeAreaBase : public Engine::Behaviour {
public:
    virtual bool IsApplied() const = 0;
    virtual void SetIsApplied(bool value) = 0;
    virtual void Apply() = 0;
    // Applies again even when applied already.
    virtual void ApplyForce() { Apply(); }
    virtual void OnRotate(VaneScreenOrientation newOrientation) = 0;
};

} // namespace Corvane::VaneUI
