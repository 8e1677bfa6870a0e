#include "engine/DeviceProfile.h"

namespace Corvane::Engine {

// A tall phone with a status bar of 63 px and a 42 px navigation reserve.
DeviceProfile DeviceProfile::PhonePortrait() {
    return {"phone-portrait",    1080, 2400,           420, ScreenOrientation::Portrait,
            {0, 42, 1080, 2295}, 63,   "Desktop Phone"};
}
DeviceProfile DeviceProfile::PhoneLandscape() {
    return {"phone-landscape",  2400, 1080,           420, ScreenOrientation::LandscapeLeft,
            {0, 42, 2400, 975}, 63,   "Desktop Phone"};
}
DeviceProfile DeviceProfile::TabletPortrait() {
    return {"tablet-portrait", 1536, 2048, 264, ScreenOrientation::Portrait, {0, 0, 1536, 2000}, 48,
            "Desktop Tablet"};
}
DeviceProfile DeviceProfile::TabletLandscape() {
    return {"tablet-landscape", 2048, 1536, 264, ScreenOrientation::LandscapeLeft, {0, 0, 2048, 1488}, 48,
            "Desktop Tablet"};
}
DeviceProfile DeviceProfile::ForWindow(int width, int height, float dpi) {
    const auto orientation = height >= width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    return {"window", width,       height,
            dpi,      orientation, {0, 0, static_cast<float>(width), static_cast<float>(height)},
            0,        "Desktop"};
}

} // namespace Corvane::Engine
