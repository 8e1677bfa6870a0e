#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"

namespace Corvane::Utils {

// Fits its rect to the safe area's vertical extent, keeping the full width,
// and again after every orientation change.
class SafeAreaAnchors : public Engine::Behaviour {
public:
    void UpdateSafeArea();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Base::Subscription _orientation;
};

} // namespace Corvane::Utils
