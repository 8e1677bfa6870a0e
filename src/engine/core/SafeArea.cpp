/*
 * Works out the usable part of the screen in pixels. The Android and iOS detectors cache what they
 * read and refresh it when forced, when more than the set number of frames has passed, or when the
 * screen dimension they watch changes; while paused, only a forced call refreshes. A wrapping
 * detector remembers the lowest plausible area for each screen size. Platform measurements come
 * from a helper shared through a slot in the current runtime.
 */
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/core/ISafeAreaDetector.h"

#include <climits>
#include <cmath>
#include <mutex>

namespace Corvane::Utils {

namespace {
struct UtilsSlot {
    std::mutex Lock;
    std::shared_ptr<ICoreGamehostUtils> Utils;
};
UtilsSlot& TheUtils() {
    return Core::Runtime::Current().GetOrCreate<UtilsSlot>();
}
// Subtracts as unsigned because a signed frame minus INT_MIN would overflow. Frame 10 then gives
// -2147483638, so right after construction a refresh comes from force or a changed size, not from
// the frame interval.
int Wrap(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
} // namespace

std::shared_ptr<ICoreGamehostUtils> ICoreGamehostUtils::Instance() {
    UtilsSlot& slot = TheUtils();
    std::lock_guard lock(slot.Lock);
    // Created under the lock, so threads racing on first use share one helper.
    if (!slot.Utils) {
        slot.Utils = std::make_shared<DesktopCoreGamehostUtils>();
    }
    return slot.Utils;
}

void ICoreGamehostUtils::SetInstance(std::shared_ptr<ICoreGamehostUtils> utils) {
    UtilsSlot& slot = TheUtils();
    std::lock_guard lock(slot.Lock);
    // Setting null makes the next Instance call create the desktop helper again. Detectors built
    // earlier keep the helper they took.
    slot.Utils = std::move(utils);
}

int DesktopCoreGamehostUtils::GetStatusBarHeight() {
    return Engine::Gamehost::Current().deviceProfile().statusBarHeight;
}

int DesktopCoreGamehostUtils::PointsToPixels(int points) {
    // At 160 dpi a point is one pixel; 16 points at 320 dpi are 32 pixels.
    return static_cast<int>(std::lround(static_cast<double>(points) * Engine::Screen::dpi() / 160.0));
}

SafeAreaDetectorAndroid::SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval)
    : _safePointsBottom(safePointsBottom), _frameUpdateInterval(frameUpdateInterval),
      _javaClass(ICoreGamehostUtils::Instance()), _lastUpdatedFrame(INT_MIN) {}

Engine::Rect SafeAreaDetectorAndroid::SafeArea(bool force) {
    if (!_pause || force) {
        const int frame = Engine::Time::frameCount();
        const int h = Engine::Screen::height();
        if (force || Wrap(frame, _lastUpdatedFrame) > _frameUpdateInterval || h != _lastUpdatedHeight) {
            _top = _javaClass->GetStatusBarHeight();
            // The bottom inset is converted only when the height changes, while the top is read at
            // every refresh.
            if (h != _lastUpdatedHeight) {
                _bottom = _javaClass->PointsToPixels(_safePointsBottom);
            }
            _lastUpdatedFrame = frame;
            _lastUpdatedHeight = h;
        }
    }
    // The screen size is read live even while paused. With height 1920, top 48 and bottom 32, the
    // area starts at 32 and is 1840 high.
    return {0, static_cast<float>(_bottom), static_cast<float>(Engine::Screen::width()),
            static_cast<float>(Engine::Screen::height() - _top - _bottom)};
}

// Skips the cache and the pause flag; the keyboard height takes the place of the bottom inset.
Engine::Rect SafeAreaDetectorAndroid::SafeAreaWithoutKeyboard() {
    const int t = _javaClass->GetStatusBarHeight();
    const int k = _javaClass->GetKeyboardHeight();
    return {0, static_cast<float>(k), static_cast<float>(Engine::Screen::width()),
            static_cast<float>(Engine::Screen::height() - t - k)};
}

SafeAreaDetectorIos::SafeAreaDetectorIos(int iphone5TopSafeSpace, int frameUpdateInterval)
    : _iphone5TopSafeSpace(iphone5TopSafeSpace), _frameUpdateInterval(frameUpdateInterval),
      _lastUpdatedFrame(INT_MIN) {}

Engine::Rect SafeAreaDetectorIos::SafeArea(bool force) {
    if (!_pause || force) {
        const int frame = Engine::Time::frameCount();
        const int w = Engine::Screen::width();
        if (force || Wrap(frame, _lastUpdatedFrame) > _frameUpdateInterval || w != _lastUpdatedWidth) {
            const Engine::Rect s = Engine::Screen::safeArea();
            const int h = Engine::Screen::height();
            // On a short screen whose reported safe area spans the full height, the configured
            // strip is cut from the top: 1136 with a strip of 40 leaves 1096.
            if (h <= 1136 && std::fabs(s.height - static_cast<float>(h)) < 0.1f) {
                _safeAreaCached = {0, 0, static_cast<float>(w), static_cast<float>(h - _iphone5TopSafeSpace)};
            } else {
                _safeAreaCached = s;
            }
            _lastUpdatedFrame = frame;
            _lastUpdatedWidth = w;
        }
    }
    return _safeAreaCached;
}

Engine::Rect SafeAreaDetectorGamehost::SafeArea(bool) {
    return Engine::Screen::safeArea();
}

SafeAreaMinSizeDetector::SafeAreaMinSizeDetector(std::unique_ptr<ISafeAreaDetector> safeAreaDetector)
    : _safeAreaDetector(std::move(safeAreaDetector)) {}

bool SafeAreaMinSizeDetector::IsValidSafeArea(std::pair<int, int> screen, const Engine::Rect& area) {
    // Valid when area and screen have the same orientation: 1080 x 1840 on a 1080 x 1920 screen
    // passes, a wide area there does not.
    return (area.width > area.height) != (screen.second >= screen.first);
}

Engine::Rect SafeAreaMinSizeDetector::SafeArea(bool force) {
    const Engine::Rect r = _safeAreaDetector->SafeArea(force);
    const std::pair<int, int> key{Engine::Screen::width(), Engine::Screen::height()};
    const bool valid = IsValidSafeArea(key, r);
    if (auto it = _safeAreas.find(key); it != _safeAreas.end()) {
        // The stored area gives way only to a valid lower one. An invalid reading is never stored,
        // and is returned only when this size has no entry yet.
        if (valid && r.height < it->second.height) {
            it->second = r;
            return r;
        }
        return it->second;
    }
    if (valid) {
        _safeAreas.emplace(key, r);
    }
    return r;
}

} // namespace Corvane::Utils
