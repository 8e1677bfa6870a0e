#pragma once

#include "base/Event.h"
#include "core/di/Bindable.h"
#include "platform/api/AdState.h"

namespace Corvane::Tallyrun {

// The adverts manager until its module exists: no advert ever shows, so the
// interstitial state never changes (tests raise it).
class AdsManagerStandIn final : public virtual Core::Bindable {
public:
    Base::Event<Platform::AdState>& InterstitialStateChanged() { return _interstitialStateChanged; }

private:
    Base::Event<Platform::AdState> _interstitialStateChanged;
};

} // namespace Corvane::Tallyrun
