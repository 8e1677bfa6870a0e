#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/windows/VaneScreenOrientation.h"

namespace Corvane::VaneUI {

// A component that keeps window content inside the device's safe area.
// Views apply it on their first show and pass rotations on to it.
class SafeAreaBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SafeAreaBase>& d) { d.Base<Engine::Behaviour>(); }

    // After every apply, not only the first.
    Base::Event<>& Applied() { return _applied; }
    virtual bool IsApplied() const = 0;
    virtual void SetIsApplied(bool value) = 0;
    virtual void Apply() = 0;
    // Applies again even when applied already.
    virtual void ApplyForce() { Apply(); }
    virtual void OnRotate(VaneScreenOrientation newOrientation) = 0;

protected:
    void RaiseApplied() { _applied.Invoke(); }

private:
    Base::Event<> _applied;
};

} // namespace Corvane::VaneUI
