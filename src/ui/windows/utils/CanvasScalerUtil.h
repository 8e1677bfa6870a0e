#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {
class CanvasScaler;
}

namespace Corvane::VaneUI {

class WindowsManager;

// Gives the UI canvas on its object its reference resolution by device kind
// and orientation: at creation, whenever asked (the windows manager asks on
// every orientation change it detects) and when the screen's size changes,
// so that a window resized from a tablet's size to a phone's (or back) takes
// the new kind's reference units.
class CanvasScalerUtil : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CanvasScalerUtil>& d);

    Engine::Vector2 DefaultPhoneReferenceResolution{375, 667};
    Engine::Vector2 DefaultPhoneLandscapeReferenceResolution{667, 375};
    Engine::Vector2 DefaultTabletReferenceResolution{768, 1024};
    Engine::Vector2 DefaultTabletLandscapeReferenceResolution{1024, 768};

    // The resolution for the device kind and orientation of the screen now.
    Engine::Vector2 DefaultReferenceResolution() const;
    void ApplyDefaultReferenceResolution();
    void ApplyReferenceResolution() { ApplyDefaultReferenceResolution(); }
    // Only finds the scaler and the manager on its object when no scaler is
    // known yet; `scaleFactor` is not used.
    void ApplyDynamicReferenceResolution(float scaleFactor);

protected:
    void Awake() override;
    void OnRectTransformDimensionsChange() override;

private:
    void FindParts();

    WindowsManager* _windowsManager = nullptr;
    Engine::CanvasScaler* _canvasScaler = nullptr;
};

} // namespace Corvane::VaneUI
