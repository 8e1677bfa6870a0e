#pragma once

#include "app/screens/LayoutElementPropertyInfo.h"
#include "ui/elements/DeviceSpecificComponent.h"

#include <vector>

namespace Corvane::Engine {
class LayoutElement;
}

namespace Corvane::Tallyrun {

// Sets the minimum width and height of its own layout element for the
// device kind and orientation, at creation and on each orientation change of
// the project's windows manager. Names other than the two are skipped.
class DeviceTypeLayoutElement final : public UiElements::DeviceSpecificComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<DeviceTypeLayoutElement>& d);

    // Authored in templates, before the object wakes.
    void SetOverrides(std::vector<LayoutElementPropertyInfo> overrides) { _overrides = std::move(overrides); }

protected:
    void OnAwake() override { Apply(); }
    void OnOrientationChanged(VaneUI::VaneScreenOrientation) override { Apply(); }

private:
    void Apply();

    Engine::Handle<Engine::LayoutElement> _layoutElement;
    std::vector<LayoutElementPropertyInfo> _overrides;
};

} // namespace Corvane::Tallyrun
