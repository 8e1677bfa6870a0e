#pragma once

#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"

#include <string>

namespace Corvane::Engine {

// A device as the screen sees it: pixel size, density, orientation, the safe
// area (bottom-left origin) and the system bars that define it. Used by
// tests and the headless program to stand in for a real phone or tablet.
struct DeviceProfile {
    std::string name;
    int width = 0;
    int height = 0;
    float dpi = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Rect safeArea;
    int statusBarHeight = 0;
    std::string deviceModel;

    static DeviceProfile PhonePortrait();
    static DeviceProfile PhoneLandscape();
    static DeviceProfile TabletPortrait();
    static DeviceProfile TabletLandscape();
    // A profile for a window of any size: portrait when taller than wide, the
    // whole window safe.
    static DeviceProfile ForWindow(int width, int height, float dpi);
};

} // namespace Corvane::Engine
