#pragma once

namespace Corvane::VaneUI {

// Flags: a view template carries the orientations it serves; two values
// match when they share a flag.
enum class VaneScreenOrientation { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };

inline bool Matches(VaneScreenOrientation a, VaneScreenOrientation b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// What a window wants of multi-touch input while it is subscribed.
enum class VaneUiMultiTouch { Ignore = 0, Enabled = 1, Disabled = 2 };

} // namespace Corvane::VaneUI
