/*
 * Builds a canvas object for windows and makes its reference resolution follow the device.
 * CreateWindowsCanvas adds the components and hands back the manager; it leaves the device part to
 * FollowDeviceReference, which can also be called for another canvas.
 */
#include "ui/windows/utils/WindowsCanvas.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"

namespace Corvane::VaneUI {

CanvasScalerUtil* FollowDeviceReference(Engine::GameObject* canvas) {
    auto* util = canvas->AddComponent<CanvasScalerUtil>();
    // Has to precede the apply below, which would otherwise run with the landscape value the
    // component came with.
    util->DefaultPhoneLandscapeReferenceResolution = util->DefaultPhoneReferenceResolution;
    util->ApplyDefaultReferenceResolution();
    return util;
}

WindowsManager* CreateWindowsCanvas(const char* name, Engine::Vector2 referenceSize, int sortingOrder) {
    Engine::GameObject* canvas = Engine::GameObject::Create(name);
    canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Set before FollowDeviceReference, which applies the device's reference at once; in the other
    // order this size would be written last.
    scaler->SetReferenceResolution(referenceSize);
    FollowDeviceReference(canvas);
    auto* manager = canvas->AddComponent<WindowsManager>();
    canvas->AddComponent<DefaultBackButtonListener>();
    return manager;
}

} // namespace Corvane::VaneUI
