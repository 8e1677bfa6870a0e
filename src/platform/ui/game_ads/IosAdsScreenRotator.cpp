#include "platform/ui/game_ads/IosAdsScreenRotator.h"

#include "engine/Screen.h"

namespace Corvane::Platform {

void IosAdsScreenRotator::BeforeShowCall() {
    // Only an enabled rotator puts the orientation back, so only it reads it.
    if (_isEnabled) {
        _orientation = Engine::Screen::orientation();
    }
}

void IosAdsScreenRotator::OnAdsStateChanged(AdState state) {
    if (state != AdState::closed || !_isEnabled) {
        return;
    }
    // No device here reports its sensors' orientation, so the one remembered
    // before the show is the one to return to.
    Engine::Screen::SetOrientation(_orientation);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

} // namespace Corvane::Platform
