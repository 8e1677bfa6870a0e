#pragma once

#include "base/Event.h"
#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"
#include "engine/Vector2.h"
#include "engine/core/IDeviceTypeDetector.h"
#include "engine/core/ISafeAreaDetector.h"
#include "engine/core/TypeOfMobileDevice.h"

#include <memory>

namespace Corvane::Engine {
class CanvasScaler;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Utils {

// The device's kind, aspect and orientation, and its safe area. The kind is
// decided from the long-to-short aspect (so rotating never changes it), again
// whenever the screen's size changes (a resized window follows its new shape)
// or the detector is replaced. Main thread, except where said.
class ScreenUtils {
public:
    using TypeOfMobileDevice = Utils::TypeOfMobileDevice;
    static constexpr Engine::Vector2 PhoneReferenceResolution{375, 667};
    static constexpr Engine::Vector2 TabletReferenceResolution{834, 1194};

    static void Init();
    static TypeOfMobileDevice DeviceType();
    static bool IsTablet() { return DeviceType() == TypeOfMobileDevice::Tablet; }
    static float ScreenAspect();
    static float InverseScreenAspect();
    static bool IsLandscape();
    static int MinDimension();
    static int MaxDimension();

    static IDeviceTypeDetector& DeviceTypeDetector();
    // A different detector re-classifies and raises the events for what changed.
    static void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector);

    // Any thread.
    static Base::Event<TypeOfMobileDevice>& DeviceTypeChanged();
    static Base::Event<float>& AspectChanged();
    // The first subscription starts the device's orientation listener; the
    // subscription going away last stops it.
    static Base::Subscription OrientationChanged(std::function<void(Engine::ScreenOrientation)> handler);

    // Canvas scale in expand mode for the scaler's reference resolution.
    static float GetScaleForExpandMode(const Engine::CanvasScaler& scaler);
    static float GetScaleForExpandMode(Engine::Vector2 referenceResolution);

    // Safe area
    static ISafeAreaDetector& SafeAreaDetector();
    static void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector);
    static void SetAndroidBottomSafeArea(int points);
    static Engine::Rect SafeArea();
    static Engine::Rect SafeAreaForce();
    static Engine::Rect SafeAreaWithoutKeyboard();
    static Engine::Rect ScaledSafeArea(const Engine::Rect& rect);
    static Engine::Rect ScaledSafeArea(const Engine::RectTransform& fullScreen);
    static Engine::Rect ScaledSafeAreaWithoutKeyboard(const Engine::Rect& rect);
    static Engine::Rect ScaledSafeAreaWithoutKeyboard(const Engine::RectTransform& fullScreen);
    static Engine::Rect SmallestSafeArea(const Engine::Rect& rect) { return ScaledSafeArea(rect); }

private:
    static void OnOrientation(Engine::ScreenOrientation orientation);
};

} // namespace Corvane::Utils
