#pragma once

#include "core/tasks/Task.h"
#include "session/api/platform/IAdsManagerTallyrun.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Interstitials that are enabled and ready as the test says; every request
// and show is kept by name, and a show completes at once.
class FakeAdsManager final : public Platform::IAdsManagerTallyrun {
public:
    bool Enabled = true;
    bool Ready = true;
    std::vector<std::string> Requests;
    std::vector<std::string> Shown;
    // Told of each show as it starts; may be empty.
    std::function<void(const std::string&)> OnShow;

    bool IsInterstitialEnable() const override { return Enabled; }
    bool IsInterstitialReady(const std::string&) const override { return Ready; }
    bool ShowInterstitialAd(const std::string& placement) override {
        Requests.push_back(placement);
        return false;
    }
    Core::Tasks::Task<> ShowInterstitialAdAsync(const std::string& placement) override {
        Shown.push_back(placement);
        if (OnShow) {
            OnShow(placement);
        }
        return Core::Tasks::CompletedTask();
    }
};

} // namespace Corvane::Fakes
