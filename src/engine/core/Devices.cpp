#include "base/Format.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/CoreDeviceOrientationManager.h"
#include "engine/core/DeviceTypeProvider.h"
#include "engine/core/SafeAreaAnchors.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Utils {

std::string DeviceSettings::ToString() const {
    return Base::Format("{{\"p\":{0},\"pud\":{1},\"le\":{2},\"lr\":{3}}}", Portrait, PortraitUpsideDown,
                        LandscapeLeft, LandscapeRight);
}

DeviceSettings CoreDeviceOrientationManager::CurrentSettings() const {
    return ScreenUtils::IsTablet() ? TabletSettings : PhoneSettings;
}

void CoreDeviceOrientationManager::SetCurrentSettings(const DeviceSettings& settings) {
    (ScreenUtils::IsTablet() ? TabletSettings : PhoneSettings) = settings;
    ApplySettings();
}

void CoreDeviceOrientationManager::ApplySettings() {
    const DeviceSettings s = CurrentSettings();
    Engine::Screen::SetAutorotateToLandscapeLeft(s.LandscapeLeft);
    Engine::Screen::SetAutorotateToLandscapeRight(s.LandscapeRight);
    Engine::Screen::SetAutorotateToPortrait(s.Portrait);
    Engine::Screen::SetAutorotateToPortraitUpsideDown(s.PortraitUpsideDown);
    if (s.IsAnyRotations()) {
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
    }
}

void CoreDeviceOrientationManager::LockOrientation(const void* locker) {
    if (!IsOrientationLocked()) {
        Engine::Screen::SetOrientation(Engine::Screen::orientation());
        _orientationLocked.Invoke(true);
    }
    _orientationLockers.insert(locker);
}

void CoreDeviceOrientationManager::UnlockOrientation(const void* locker) {
    _orientationLockers.erase(locker);
    if (!_orientationLockers.empty()) {
        return;
    }
    ApplySettings();
    _orientationLocked.Invoke(false);
}

void CoreDeviceOrientationManager::Start() {
    _deviceTypeChanged = ScreenUtils::DeviceTypeChanged().Subscribe([this](TypeOfMobileDevice) {
        if (!IsOrientationLocked()) {
            ApplySettings();
        }
    });
    ApplySettings();
}

void CoreDeviceOrientationManager::OnDestroy() {
    _deviceTypeChanged.Reset();
}

void SafeAreaAnchors::Start() {
    UpdateSafeArea();
    _orientation = ScreenUtils::OrientationChanged([this](Engine::ScreenOrientation) { UpdateSafeArea(); });
}

void SafeAreaAnchors::OnDestroy() {
    _orientation.Reset();
}

void SafeAreaAnchors::UpdateSafeArea() {
    Engine::RectTransform* rt = rectTransform();
    const float h = static_cast<float>(Engine::Screen::height());
    const Engine::Rect s = ScreenUtils::SafeArea();
    const float inv = 1.0f / h;
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchorMin({0, inv * s.y});
    rt->SetAnchorMax({1, inv * (s.y + s.height)});
}

} // namespace Corvane::Utils

namespace Corvane::Core {

bool DeviceTypeProvider::IsTablet() const {
    return Utils::HasFlag(Utils::ScreenUtils::DeviceType(), Utils::TypeOfMobileDevice::Tablet);
}

} // namespace Corvane::Core
