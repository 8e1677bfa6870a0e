#pragma once

#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventProgressController.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Dice for a rewarded advert, asked for when a roll fails for lack of dice.
// The count is fixed when the request starts; the dice arrive with the
// advert's completion and `onGotReward` runs only when the flow then
// finishes. Requests are independent. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerRewarded {
public:
    static constexpr std::string_view RewardKey = "snl_rolls";
    static constexpr std::string_view RewardKeyNoPopup = "snl_rolls_no_popup";

    // Null: the game has no rewarded flow; every request does nothing. The
    // wrapper outlives this object.
    explicit SubControllerRewarded(Platform::IRewardedWrapper* rewarded) : _rewarded(rewarded) {}

    bool IsEnabled() const { return _rewarded != nullptr; }

    // The progress of the request's event, looked up when the request starts
    // and again when the advert completes; null: the event has gone, and
    // nothing is granted.
    using ProgressLookup = std::function<SnakesAndLaddersEventProgressController*()>;
    void GetReward(ProgressLookup progress, bool showPopup, std::function<void(std::uint32_t)> onGotReward);
    // `progress` must outlive the request.
    void GetReward(SnakesAndLaddersEventProgressController& progress, bool showPopup,
                   std::function<void(std::uint32_t)> onGotReward) {
        GetReward([&progress] { return &progress; }, showPopup, std::move(onGotReward));
    }

private:
    Platform::IRewardedWrapper* _rewarded;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
