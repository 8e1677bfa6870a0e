#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Platform {

// The reports of one rewarded request. SceneLoaded and SceneUnloaded are
// never raised; FinallyDone is the last report of a request that got past
// the key lookup, Error (the key has no item) is the only one otherwise.
enum class RewardedState : std::int32_t {
    SceneLoaded = 0,
    PopupShown = 1,
    ShownAd = 2,
    CompletedAd = 3,
    ClosedAd = 4,
    ClosedPopup = 5,
    SceneUnloaded = 6,
    FinallyDone = 7,
    Error = 8,
};

constexpr auto EnumNames(RewardedState) {
    using S = RewardedState;
    return std::to_array<Base::EnumName<S>>({{S::SceneLoaded, "SceneLoaded"},
                                             {S::PopupShown, "PopupShown"},
                                             {S::ShownAd, "ShownAd"},
                                             {S::CompletedAd, "CompletedAd"},
                                             {S::ClosedAd, "ClosedAd"},
                                             {S::ClosedPopup, "ClosedPopup"},
                                             {S::SceneUnloaded, "SceneUnloaded"},
                                             {S::FinallyDone, "FinallyDone"},
                                             {S::Error, "Error"}});
}

// The rewarded-advert flow: asks for a reward under a key and reports each
// state change as (state, count, fallbackData, additionalData). The two texts
// are JSON: the failure record with Error ({"Code": 10004,"Message":"..."}),
// the grant's data with CompletedAd ({"IsFreeKey":false,"IsFreeAfter":true});
// empty otherwise.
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
