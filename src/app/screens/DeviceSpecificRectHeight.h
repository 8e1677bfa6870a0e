#pragma once

#include "ui/elements/DeviceSpecificComponent.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun {

// Sets its own rectangle's height for the device kind and orientation, at
// creation and on each orientation change; the width stays.
class DeviceSpecificRectHeight final : public UiElements::DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificRectHeight>& d);

    // Authored in templates, before the object wakes.
    void Setup(float phone, float tablet, float tabletLand);
    // Each value of 0 or more replaces the stored one; then applies.
    void Override(float phone, float tablet, float tabletLand);

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override { Apply(); }

private:
    void Apply();

    float _phone = 0;
    float _tablet = 0;
    float _tabletLand = 0;
    Engine::Handle<Engine::RectTransform> _rect;
};

} // namespace Corvane::Tallyrun
