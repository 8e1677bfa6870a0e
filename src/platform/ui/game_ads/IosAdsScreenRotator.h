#pragma once

#include "engine/ScreenOrientation.h"
#include "platform/api/IAdsScreenRotator.h"

namespace Corvane::Platform {

// Puts the screen back the way it was after a full-screen advert. Only an
// iPhone-platform player on a tablet needs it; on this game's platforms it
// stays disabled and does nothing.
class IosAdsScreenRotator final : public IAdsScreenRotator {
public:
    explicit IosAdsScreenRotator(bool isEnabled = false) : _isEnabled(isEnabled) {}

    void BeforeShowCall() override;
    void OnAdsStateChanged(AdState state) override;

private:
    bool _isEnabled;
    Engine::ScreenOrientation _orientation = Engine::ScreenOrientation::Portrait;
};

} // namespace Corvane::Platform
