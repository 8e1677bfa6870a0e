/*
 * Holds the current device profile and raises an event when a replacement changes orientation; a
 * new size alone raises none.
 */
#include "engine/DeviceScreen.h"

namespace Corvane::Engine {

DeviceScreen::DeviceScreen(const DeviceProfile& profile) : _profile(profile) {}

void DeviceScreen::Apply(const DeviceProfile& profile) {
    // Saved first, since the assignment overwrites it; handlers invoked below already read the new
    // profile.
    const ScreenOrientation before = _profile.orientation;
    _profile = profile;
    if (profile.orientation != before) {
        _orientationReported.Invoke(static_cast<int>(profile.orientation));
    }
}

} // namespace Corvane::Engine
