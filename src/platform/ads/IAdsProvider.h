#pragma once

#include "platform/api/AdEventHandlers.h"
#include "platform/api/IAdsImplementation.h"

#include <functional>
#include <vector>

namespace Corvane::Platform {

// The platform side of the adverts module: each operation one native call,
// each native state message one handler call on the main thread.
class IAdsProvider : public virtual IAdsImplementation {
public:
    // One handler each, set by the manager before Initialize.
    virtual void SetInterstitialStateChanged(AdStateEventHandler handler) = 0;
    virtual void SetRewardedStateChanged(AdStateEventHandler handler) = 0;
    virtual void SetCrossPromoStateChanged(CrossPromoEventHandler handler) = 0;
    virtual void SetBannerShowHideCall(AdBannerEventHandler handler) = 0;
    // Run in order on the main thread once the native SDK reports it is ready.
    virtual std::vector<std::function<void()>>& Initialized() = 0;
    // Starts listening to the plugins and asks the SDK to start.
    virtual void Initialize(bool isLog) = 0;
    // The native SDK has reported that it is ready.
    virtual bool IsSdkInitialized() const = 0;
};

} // namespace Corvane::Platform
