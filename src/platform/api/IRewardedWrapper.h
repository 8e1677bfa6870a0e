#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Platform {

// The states of one rewarded-advert flow that callers act on.
enum class RewardedState : std::int32_t { CompletedAd = 3, FinallyDone = 7, Error = 8 };

// The rewarded-advert flow: asks for a reward under a key and reports each
// state change as (state, count, fallbackData, additionalData).
class IRewardedWrapper {
public:
    using Callback = std::function<void(RewardedState, std::int32_t, const std::string&, const std::string&)>;

    virtual ~IRewardedWrapper() = default;

    virtual void GetReward(std::string_view key, Callback callback) = 0;
    // The same, with the flow's popup (when it has one) drawn at
    // `sortingOrder` when `overrideSorting`; by default the plain request.
    virtual void GetReward(std::string_view key, Callback callback, bool overrideSorting, int sortingOrder) {
        (void)overrideSorting;
        (void)sortingOrder;
        GetReward(key, std::move(callback));
    }
};

} // namespace Corvane::Platform
