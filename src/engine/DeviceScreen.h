#pragma once

#include "base/Event.h"
#include "engine/DeviceProfile.h"
#include "engine/Rect.h"
#include "engine/ScreenOrientation.h"

namespace Corvane::Engine {

// The device's screen as the host sees it: its profile (size, density, safe
// area), the orientation it reports and the one the game asks for.
class DeviceScreen {
public:
    explicit DeviceScreen(const DeviceProfile& profile);

    const DeviceProfile& profile() const { return _profile; }
    int width() const { return _profile.width; }
    int height() const { return _profile.height; }
    float dpi() const { return _profile.dpi; }
    Rect safeArea() const { return _profile.safeArea; }
    ScreenOrientation orientation() const { return _profile.orientation; }

    // A request from the game: a fixed orientation, or AutoRotation.
    void SetRequestedOrientation(ScreenOrientation value) { _requestedOrientation = value; }
    ScreenOrientation requestedOrientation() const { return _requestedOrientation; }
    // Auto-rotation permissions, in the order landscape left, landscape right,
    // portrait, portrait upside down.
    struct AutoRotation {
        bool landscapeLeft = true, landscapeRight = true, portrait = true, portraitUpsideDown = false;
    };
    AutoRotation& autorotate() { return _autorotate; }

    // Replaces the profile at once; a changed orientation is then reported
    // through orientationReported.
    void Apply(const DeviceProfile& profile);
    // The device's own orientation reports (an integer, 1 for portrait), as a
    // phone's orientation service delivers them.
    Base::Event<int>& orientationReported() { return _orientationReported; }

private:
    DeviceProfile _profile;
    ScreenOrientation _requestedOrientation = ScreenOrientation::AutoRotation;
    AutoRotation _autorotate;
    Base::Event<int> _orientationReported;
};

} // namespace Corvane::Engine
