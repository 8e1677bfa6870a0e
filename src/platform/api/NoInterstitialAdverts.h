#pragma once

#include "session/api/platform/IAdsManagerTallyrun.h"

namespace Corvane::Platform {

// A device without interstitial adverts: none is switched on or ever ready.
class NoInterstitialAdverts final : public IAdsManagerTallyrun {
public:
    bool IsInterstitialEnable() const override { return false; }
    bool IsInterstitialReady(const std::string&) const override { return false; }
    bool ShowInterstitialAd(const std::string&) override { return false; }
    Core::Tasks::Task<> ShowInterstitialAdAsync(const std::string&) override {
        return Core::Tasks::CompletedTask();
    }
};

} // namespace Corvane::Platform
