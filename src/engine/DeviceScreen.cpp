#include "engine/DeviceScreen.h"

namespace Corvane::Engine {

void DeviceScreen::Apply(const DeviceProfile& profile) {
    const ScreenOrientation before = _profile.orientation;
    _profile = profile;
    if (profile.orientation != before) {
        _orientationReported.Invoke(static_cast<int>(profile.orientation));
    }
}

} // namespace Corvane::Engine
