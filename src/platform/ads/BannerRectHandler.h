#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Platform {

class IAdsImplementation;

// Sits on the screen area kept for the banner and hands that area to the
// adverts module, which sizes the banner to it.
class BannerRectHandler : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerRectHandler>& d);

    // Passes the area as fractions of the screen (AdsManager::GetNativeAdPos).
    void Apply(IAdsImplementation& adsManager) const;
};

} // namespace Corvane::Platform
