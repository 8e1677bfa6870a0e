#pragma once

namespace Corvane::Engine {

// Orientations of the screen as the engine reports and requests them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// Orientations of the device as its sensors report them.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

const char* ToString(DeviceOrientation value);
const char* ToString(ScreenOrientation value);

} // namespace Corvane::Engine
