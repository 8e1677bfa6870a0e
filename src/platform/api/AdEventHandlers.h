#pragma once

#include "platform/api/CrossPromoState.h"
#include "session/api/platform/AdState.h"

#include <functional>

namespace Corvane::Platform {

// Receives the states of one interstitial or rewarded show, on the main thread.
using AdStateEventHandler = std::function<void(AdState state)>;
// Receives the states of one cross-promotion show, on the main thread.
using CrossPromoEventHandler = std::function<void(CrossPromoState state)>;
// The banner was shown (true) or hidden (false).
using AdBannerEventHandler = std::function<void(bool show)>;

} // namespace Corvane::Platform
