#pragma once

#include "ui/elements/DeviceSpecificComponent.h"

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun {

// Sets its own text's font size for the device kind and orientation, at
// creation, at start and on each orientation change.
class DeviceSpecificTextSize final : public UiElements::DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceSpecificTextSize>& d);

    // Authored in templates, before the object wakes.
    void Setup(float phone, float tablet, float tabletLand);

protected:
    void OnAwake() override;
    void Start() override { Apply(); }
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override { Apply(); }

private:
    void Apply();

    float _phone = 0;
    float _tablet = 0;
    float _tabletLand = 0;
    Engine::Handle<Engine::TextComponent> _text;
};

} // namespace Corvane::Tallyrun
