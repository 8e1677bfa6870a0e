#pragma once

#include "engine/Vector2.h"
#include "ui/elements/DeviceSpecificComponent.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun {

// Sets its own rectangle's size for the device kind and orientation, at
// creation and on each orientation change.
class DeviceSpecificRectSize final : public UiElements::DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificRectSize>& d);

    // Authored in templates, before the object wakes.
    void Setup(Engine::Vector2 phone, Engine::Vector2 tablet, Engine::Vector2 tabletLand);

protected:
    void OnAwake() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override { Apply(); }

private:
    void Apply();

    Engine::Vector2 _phone;
    Engine::Vector2 _tablet;
    Engine::Vector2 _tabletLand;
    Engine::Handle<Engine::RectTransform> _rect;
};

} // namespace Corvane::Tallyrun
