#pragma once

#include "base/Event.h"
#include "session/api/platform/AdState.h"

#include <memory>
#include <string>

namespace Corvane::Platform {
class IAdsManagerTallyrun;
}

namespace Corvane::Tallyrun::UI {

// An interstitial that a screen shows and waits for: Show answers whether
// one shows, and when it does, `closed` follows through StateChanged once
// it is over. Without an adverts manager, or while interstitials are off or
// not ready, none shows. Main thread only.
class InterstitialAdverts {
public:
    explicit InterstitialAdverts(std::shared_ptr<Platform::IAdsManagerTallyrun> ads);
    ~InterstitialAdverts();
    InterstitialAdverts(const InterstitialAdverts&) = delete;
    InterstitialAdverts& operator=(const InterstitialAdverts&) = delete;

    bool Show(const std::string& placement);
    Base::Event<Platform::AdState>& StateChanged() { return _stateChanged; }

private:
    std::shared_ptr<Platform::IAdsManagerTallyrun> _ads;
    Base::Event<Platform::AdState> _stateChanged;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::UI
