#pragma once

#include "events/water_sort/module/IWaterSortEvent.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

// Moves for a rewarded advert, asked for when the player has none left.
// The count is the event's sequence's `MovesForRewarded`, read when the
// request starts; the module adds no moves itself: `adsComplete` hears a
// completed advert and `onGotReward` the end of a flow whose advert was
// completed, both with that count. Requests are independent. Main thread.
namespace Corvane::Tallyrun::Events::WaterSort {

class SubControllerRewarded final {
public:
    static constexpr std::string_view RewardKey = "watersort_moves_rewarded";
    static constexpr std::string_view RewardKeyNoPopup = "watersort_moves_rewarded_no_popup";

    // Null: the game has no rewarded flow; every request does nothing. The
    // wrapper outlives this object.
    explicit SubControllerRewarded(Platform::IRewardedWrapper* rewarded) : _rewarded(rewarded) {}

    bool IsEnabled() const { return _rewarded != nullptr; }

    // `sorting` is the framework's (override flag, sorting index) for the
    // flow's popup. Either action may be empty.
    void GetReward(IWaterSortEvent& ev, bool needPopup, std::function<void(std::uint32_t)> adsComplete,
                   std::function<void(std::uint32_t)> onGotReward, std::pair<bool, int> sorting = {false, 0});

private:
    Platform::IRewardedWrapper* _rewarded;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
