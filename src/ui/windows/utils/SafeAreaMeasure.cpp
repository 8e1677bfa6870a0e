/*
 * Keeps one measured size usable across turns of the screen and tells when a new apply is due.
 * Measure stores the size with the screen's state, Oriented swaps its sides to match the screen,
 * and TakeArea stores what DeviceChanged later compares.
 */
#include "ui/windows/utils/SafeAreaMeasure.h"

#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::VaneUI {

namespace {
bool ScreenIsPortrait() {
    return Engine::Screen::width() < Engine::Screen::height();
}
} // namespace

bool SafeAreaMeasure::Measure(Engine::Vector2 size) {
    if (_isInitialized)
        return true;
    _isInitialized = true;
    _size = size;
    _measuredInPortrait = ScreenIsPortrait();
    _screenWidth = Engine::Screen::width();
    _screenHeight = Engine::Screen::height();
    // Whole units are compared, so 100.2 by 100.9 counts as square. Forget does not reset the
    // count, so after two refusals a square size is taken at once.
    if (static_cast<int>(size.x) == static_cast<int>(size.y) && _ratioCheckCount <= 1) {
        ++_ratioCheckCount;
        _isInitialized = false;
    }
    return _isInitialized;
}

bool SafeAreaMeasure::IsStale() const {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const bool same = width == _screenWidth && height == _screenHeight;
    // A size taken at 1080 by 1920 still holds at 1920 by 1080, but is stale at 800 by 600.
    const bool turned = width == _screenHeight && height == _screenWidth;
    return _isInitialized && !same && !turned;
}

Engine::Vector2 SafeAreaMeasure::Oriented() {
    // The swap also flips the recorded orientation, so a second call leaves the size alone.
    if (ScreenIsPortrait() != _measuredInPortrait) {
        SwapSides();
    }
    return _size;
}

Engine::Rect SafeAreaMeasure::TakeArea(bool force) {
    _lastArea = force ? Utils::ScreenUtils::SafeAreaForce() : Utils::ScreenUtils::SafeArea();
    _width = Engine::Screen::width();
    return _lastArea;
}

bool SafeAreaMeasure::DeviceChanged() const {
    const Engine::Rect now = Utils::ScreenUtils::SafeArea();
    return !(now.x == _lastArea.x && now.y == _lastArea.y && now.width == _lastArea.width &&
             now.height == _lastArea.height) ||
           Engine::Screen::width() != _width;
}

} // namespace Corvane::VaneUI
