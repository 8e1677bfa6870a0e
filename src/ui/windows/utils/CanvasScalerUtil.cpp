/*
 * Chooses one of four authored reference resolutions from the screen's current device kind and
 * orientation and writes it to the canvas scaler on the same object. Awake and size changes share
 * this path: find the components, work out the resolution, set it. Only the component pointers are
 * cached, so each apply reads the screen afresh.
 */
#include "ui/windows/utils/CanvasScalerUtil.h"

#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::VaneUI {

void CanvasScalerUtil::DescribeCopy(Engine::CopyDescription<CanvasScalerUtil>& d) {
    // The scaler and the manager are found again on the copy's object.
    d.Base<Engine::Behaviour>()
        .Field(&CanvasScalerUtil::DefaultPhoneReferenceResolution)
        .Field(&CanvasScalerUtil::DefaultPhoneLandscapeReferenceResolution)
        .Field(&CanvasScalerUtil::DefaultTabletReferenceResolution)
        .Field(&CanvasScalerUtil::DefaultTabletLandscapeReferenceResolution);
}

// Looks up only what is still null, so it can run before each use and picks up a scaler that was
// missing earlier.
void CanvasScalerUtil::FindParts() {
    if (!_windowsManager)
        _windowsManager = GetComponent<WindowsManager>();
    if (!_canvasScaler)
        _canvasScaler = GetComponent<Engine::CanvasScaler>();
}

void CanvasScalerUtil::Awake() {
    FindParts();
    ApplyDefaultReferenceResolution();
}

void CanvasScalerUtil::OnRectTransformDimensionsChange() {
    FindParts();
    // A size change that keeps device kind and orientation writes nothing; turning a phone from
    // portrait to landscape replaces 375x667 with 667x375.
    if (_canvasScaler && _canvasScaler->referenceResolution() != DefaultReferenceResolution()) {
        ApplyDefaultReferenceResolution();
    }
}

Engine::Vector2 CanvasScalerUtil::DefaultReferenceResolution() const {
    const bool landscape = Utils::ScreenUtils::IsLandscape();
    if (Utils::ScreenUtils::IsTablet())
        return landscape ? DefaultTabletLandscapeReferenceResolution : DefaultTabletReferenceResolution;
    return landscape ? DefaultPhoneLandscapeReferenceResolution : DefaultPhoneReferenceResolution;
}

void CanvasScalerUtil::ApplyDefaultReferenceResolution() {
    FindParts();
    if (_canvasScaler)
        _canvasScaler->SetReferenceResolution(DefaultReferenceResolution());
}

void CanvasScalerUtil::ApplyDynamicReferenceResolution(float) {
    if (!_canvasScaler)
        FindParts();
}

} // namespace Corvane::VaneUI
