#include "engine/ScreenOrientation.h"

namespace Corvane::Engine {

const char* ToString(DeviceOrientation value) {
    switch (value) {
    case DeviceOrientation::Portrait: return "Portrait";
    case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight: return "LandscapeRight";
    case DeviceOrientation::FaceUp: return "FaceUp";
    case DeviceOrientation::FaceDown: return "FaceDown";
    case DeviceOrientation::Unknown: break;
    }
    return "Unknown";
}

const char* ToString(ScreenOrientation value) {
    switch (value) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    case ScreenOrientation::Unknown: break;
    }
    return "Unknown";
}

} // namespace Corvane::Engine
