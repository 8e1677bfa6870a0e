/*
 * Classifies the screen as a tablet or a kind of phone, announces orientation changes once the
 * screen height has followed, and reports safe areas in pixels or scaled to a rect. All of it
 * shares one state record per runtime. The getters for kind and aspect go through Init, which
 * returns at once while the screen size is unchanged and otherwise classifies again and raises
 * events for what differs. Detectors are created on first use and can be replaced.
 */
#include "engine/core/ScreenUtils.h"

#include "core/runtime/Runtime.h"
#include "engine/CanvasScaler.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/IDeviceOrientationListener.h"
#include "engine/core/RoutineManager.h"

#include <cmath>
#include <mutex>

namespace Corvane::Utils {

namespace {

// The aspects of -1 and the kind None stand for "not classified yet". A real aspect is at least 1,
// so the first classification counts as a change and raises the aspect event.
struct State {
    bool initialized = false;
    float screenAspect = -1;
    float inverseScreenAspect = -1;
    TypeOfMobileDevice deviceType = TypeOfMobileDevice::None;
    // The screen size the kind and aspect were found for.
    int classifiedWidth = 0;
    int classifiedHeight = 0;
    bool screenHeightKnown = false;
    int screenHeight = 0;
    std::unique_ptr<IDeviceOrientationListener> orientationListener;
    std::shared_ptr<ISafeAreaDetector> safeAreaDetector;
    std::shared_ptr<IDeviceTypeDetector> deviceTypeDetector;
    Base::Event<TypeOfMobileDevice> deviceTypeChanged;
    Base::Event<float> aspectChanged;
    Base::Event<Engine::ScreenOrientation> orientationChanged;
};

// The current runtime's: a new runtime classifies its screen afresh.
State& S() {
    return Core::Runtime::Current().GetOrCreate<State>();
}

Base::Event<TypeOfMobileDevice>& DeviceTypeEvent() {
    return S().deviceTypeChanged;
}
Base::Event<float>& AspectEvent() {
    return S().aspectChanged;
}
Base::Event<Engine::ScreenOrientation>& OrientationEvent() {
    return S().orientationChanged;
}

// The height remembered for telling a re-laid-out screen from a stale one;
// taken from the screen when the class is first used.
int& RememberedHeight() {
    State& s = S();
    if (!s.screenHeightKnown) {
        s.screenHeightKnown = true;
        s.screenHeight = Engine::Screen::height();
    }
    return s.screenHeight;
}

Engine::Routine WaitForGamehostScreenRecalculation(Engine::ScreenOrientation orientation) {
    // Taken by value, so the wait compares with the height from when the routine began, even if
    // the remembered one changes meanwhile.
    const int before = RememberedHeight();
    co_yield Engine::WaitUntil{[before] { return Engine::Screen::height() != before; }};
    // Stored before the event is raised, so a handler, or the next rotation, is measured against
    // the new layout.
    RememberedHeight() = Engine::Screen::height();
    OrientationEvent().Invoke(orientation);
}

} // namespace

void ScreenUtils::Init() {
    State& s = S();
    // A resized window is a new screen: its kind and aspect are found again,
    // so a window made tall becomes a phone and one made wide a tablet, as a
    // window started at that size would be.
    if (s.initialized && s.classifiedWidth == Engine::Screen::width() &&
        s.classifiedHeight == Engine::Screen::height()) {
        return;
    }
    // Called for its side effect: it records the height on first use, before any rotation is
    // compared with it.
    RememberedHeight();
    // The old values are kept so that the events below fire only for what really changed.
    const float previousAspect = s.screenAspect;
    const TypeOfMobileDevice previousType = s.deviceType;
    float aspect = static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
    // Folds the aspect to long over short: 1170 x 2532 and 2532 x 1170 both give about 2.16.
    if (aspect < 1) {
        aspect = 1 / aspect;
    }
    s.screenAspect = aspect;
    s.inverseScreenAspect = 1 / aspect;
    s.deviceType = DeviceTypeDetector().GetDeviceType(aspect);
    s.classifiedWidth = Engine::Screen::width();
    s.classifiedHeight = Engine::Screen::height();
    // The record is complete before any event goes out. A handler that asks for DeviceType then
    // leaves Init at the early return instead of classifying again.
    s.initialized = true;
    if (s.deviceType != previousType) {
        DeviceTypeEvent().Invoke(s.deviceType);
    }
    // The tolerance keeps float rounding from passing as a new aspect, for instance after a plain
    // rotation.
    if (std::fabs(s.screenAspect - previousAspect) > 0.000001f) {
        AspectEvent().Invoke(s.screenAspect);
    }
}

TypeOfMobileDevice ScreenUtils::DeviceType() {
    Init();
    return S().deviceType;
}

float ScreenUtils::ScreenAspect() {
    Init();
    return S().screenAspect;
}

float ScreenUtils::InverseScreenAspect() {
    Init();
    return S().inverseScreenAspect;
}

bool ScreenUtils::IsLandscape() {
    return Engine::Screen::width() > Engine::Screen::height();
}
int ScreenUtils::MinDimension() {
    return std::min(Engine::Screen::width(), Engine::Screen::height());
}
int ScreenUtils::MaxDimension() {
    return std::max(Engine::Screen::width(), Engine::Screen::height());
}

IDeviceTypeDetector& ScreenUtils::DeviceTypeDetector() {
    State& s = S();
    if (!s.deviceTypeDetector) {
        s.deviceTypeDetector = std::make_shared<DeviceTypeDetectorCommon>();
    }
    // The state holds the detector, so the reference should not be kept across
    // SetDeviceTypeDetector, which may release it.
    return *s.deviceTypeDetector;
}

void ScreenUtils::SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector) {
    State& s = S();
    if (detector == s.deviceTypeDetector) {
        return;
    }
    s.deviceTypeDetector = std::move(detector);
    // The screen size has not changed, so without clearing this flag Init would return early and
    // the new detector would not be asked. A null detector brings back the common one during this
    // Init.
    s.initialized = false;
    Init();
}

Base::Event<TypeOfMobileDevice>& ScreenUtils::DeviceTypeChanged() {
    return DeviceTypeEvent();
}
Base::Event<float>& ScreenUtils::AspectChanged() {
    return AspectEvent();
}

void ScreenUtils::OnOrientation(Engine::ScreenOrientation orientation) {
    // An unchanged height means the screen has not been laid out for the new orientation yet, so
    // the event waits in a routine. Otherwise handlers can already read the new size and are told
    // at once.
    if (Engine::Screen::height() == RememberedHeight()) {
        RoutineManager::Instance()->StartCor(WaitForGamehostScreenRecalculation(orientation));
    } else {
        OrientationEvent().Invoke(orientation);
    }
}

Base::Subscription ScreenUtils::OrientationChanged(std::function<void(Engine::ScreenOrientation)> handler) {
    State& s = S();
    auto& event = OrientationEvent();
    // Must be tested before the handler is added below, or the event would never look empty and
    // the listener would not start.
    if (event.Empty()) {
        if (!s.orientationListener) {
            s.orientationListener = std::make_unique<DeviceOrientationListener>();
        }
        // Fixed before the listener starts, because OnOrientation compares the screen with it.
        RememberedHeight();
        s.orientationListener->Subscribe(&ScreenUtils::OnOrientation);
    }
    auto inner = std::make_shared<Base::Subscription>(event.Subscribe(std::move(handler)));
    return Base::Subscription([inner] {
        // The handler is removed first; while it was still subscribed, the event could not be
        // empty and the listener would keep running.
        inner->Reset();
        State& st = S();
        if (OrientationEvent().Empty() && st.orientationListener) {
            st.orientationListener->Unsubscribe();
        }
    });
}

float ScreenUtils::GetScaleForExpandMode(const Engine::CanvasScaler& scaler) {
    return GetScaleForExpandMode(scaler.referenceResolution());
}

float ScreenUtils::GetScaleForExpandMode(Engine::Vector2 reference) {
    Init();
    // Both sides of the reference must be nonzero, since they are used as divisors.
    float referenceAspect = reference.y / reference.x;
    if (referenceAspect < 1) {
        referenceAspect = 1 / referenceAspect;
    }
    // Picks the side that limits the scale. For a 375 x 667 reference (about 1.779), a 1536 x 2048
    // screen uses height, 2048 / 667 = 3.07, and a 1170 x 2532 screen uses width, 1170 / 375 =
    // 3.12.
    if (referenceAspect > ScreenAspect()) {
        return static_cast<float>(Engine::Screen::height()) / reference.y;
    }
    return static_cast<float>(Engine::Screen::width()) / reference.x;
}

// ---- safe area ----

ISafeAreaDetector& ScreenUtils::SafeAreaDetector() {
    State& s = S();
    if (!s.safeAreaDetector) {
        // The default reserves 16 points at the bottom, refreshes after more than 60 frames, and
        // remembers the lowest area per screen size.
        s.safeAreaDetector =
            std::make_shared<SafeAreaMinSizeDetector>(std::make_unique<SafeAreaDetectorAndroid>(16, 60));
    }
    return *s.safeAreaDetector;
}

void ScreenUtils::SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector) {
    // Null restores the default detector at the next use.
    S().safeAreaDetector = std::move(detector);
}

void ScreenUtils::SetAndroidBottomSafeArea(int points) {
    // Replaces whatever detector was set. This one is not wrapped, so it reports its current
    // reading instead of the lowest one seen.
    S().safeAreaDetector = std::make_shared<SafeAreaDetectorAndroid>(points, 60);
}

Engine::Rect ScreenUtils::SafeArea() {
    return SafeAreaDetector().SafeArea(false);
}
Engine::Rect ScreenUtils::SafeAreaForce() {
    return SafeAreaDetector().SafeArea(true);
}
Engine::Rect ScreenUtils::SafeAreaWithoutKeyboard() {
    return SafeAreaDetector().SafeAreaWithoutKeyboard();
}

namespace {
// Only the size of `into` counts; its position is not added. On a 1080 x 1920 screen with a 540 x
// 960 target, an area at y 32 with height 1840 becomes y 16 with height 920.
Engine::Rect ScaleInto(const Engine::Rect& area, const Engine::Rect& into) {
    const float sx = into.width / static_cast<float>(Engine::Screen::width());
    const float sy = into.height / static_cast<float>(Engine::Screen::height());
    return {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
}
} // namespace

Engine::Rect ScreenUtils::ScaledSafeArea(const Engine::Rect& rect) {
    return ScaleInto(SafeArea(), rect);
}
Engine::Rect ScreenUtils::ScaledSafeArea(const Engine::RectTransform& fullScreen) {
    return ScaledSafeArea(fullScreen.rect());
}
Engine::Rect ScreenUtils::ScaledSafeAreaWithoutKeyboard(const Engine::Rect& rect) {
    return ScaleInto(SafeAreaWithoutKeyboard(), rect);
}
Engine::Rect ScreenUtils::ScaledSafeAreaWithoutKeyboard(const Engine::RectTransform& fullScreen) {
    return ScaledSafeAreaWithoutKeyboard(fullScreen.rect());
}

// ---- device kinds ----

TypeOfMobileDevice DeviceTypeDetectorCommon::GetDeviceType(float aspect) {
    if (aspect <= 1.5f) {
        return TypeOfMobileDevice::Tablet;
    }
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // The diagonal in inches, which catches tablets with longer screens: 1600 x 2560 at 320 dpi
    // has aspect 1.6 but measures about 9.4.
    const float diagonal = std::sqrt(w * w + h * h) / Engine::Screen::dpi();
    if (diagonal >= 7.8f) {
        return TypeOfMobileDevice::Tablet;
    }
    if (aspect > 1.9f) {
        return TypeOfMobileDevice::PhoneX;
    }
    // The limit lies just above 16:9, so 1080 x 1920 (1.7778) is a Phone5 and 375 x 667 (1.7787)
    // is a Phone.
    if (static_cast<double>(aspect) > 1.778) {
        return TypeOfMobileDevice::Phone;
    }
    return TypeOfMobileDevice::Phone5;
}

TypeOfMobileDevice DeviceTypeDetectorIos::GetDeviceType(float aspect) {
    Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull();
    // The model name decides before the aspect, whatever the screen's shape. Without a current
    // host only the aspect is used, and the answer is then never Tablet.
    if (host && host->deviceProfile().deviceModel.find("iPad") != std::string::npos) {
        return TypeOfMobileDevice::Tablet;
    }
    if (aspect > 1.9f) {
        return TypeOfMobileDevice::PhoneX;
    }
    if (aspect > 1.778f) {
        return TypeOfMobileDevice::Phone;
    }
    return TypeOfMobileDevice::Phone5;
}

} // namespace Corvane::Utils
