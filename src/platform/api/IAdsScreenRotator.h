#pragma once

#include "session/api/platform/AdState.h"

namespace Corvane::Platform {

// Keeps the screen's orientation across a full-screen advert.
class IAdsScreenRotator {
public:
    virtual ~IAdsScreenRotator() = default;
    // Just before every interstitial, rewarded or cross-promotion show.
    virtual void BeforeShowCall() = 0;
    // First on every interstitial and rewarded state change.
    virtual void OnAdsStateChanged(AdState state) = 0;
};

} // namespace Corvane::Platform
