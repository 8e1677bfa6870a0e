#pragma once

#include "session/api/platform/IRewardedWrapper.h"

namespace Corvane::Platform {

// No advert module: every request ends at once, as one without an advert.
class NoRewardedAdverts final : public IRewardedWrapper {
public:
    using IRewardedWrapper::GetReward;
    void GetReward(std::string_view, Callback callback) override {
        if (callback) {
            callback(RewardedState::Error, 0, {}, {});
        }
    }
};

} // namespace Corvane::Platform
