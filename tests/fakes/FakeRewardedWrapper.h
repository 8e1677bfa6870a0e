#pragma once

#include "session/api/platform/IRewardedWrapper.h"

#include <string>
#include <vector>

namespace Corvane::Fakes {

// A rewarded flow the test answers: each request is kept with its key, and
// Answer reports a state to the last one.
struct FakeRewardedWrapper final : Platform::IRewardedWrapper {
    std::vector<std::string> Keys;
    std::vector<Callback> Callbacks;
    using IRewardedWrapper::GetReward;
    void GetReward(std::string_view key, Callback callback) override {
        Keys.emplace_back(key);
        Callbacks.push_back(std::move(callback));
    }
    void Answer(Platform::RewardedState state) { Callbacks.back()(state, 1, "", ""); }
};

} // namespace Corvane::Fakes
