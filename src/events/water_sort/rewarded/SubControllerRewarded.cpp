/*
 * Turns a request for moves into one AskRewarded call, picking the key by whether a popup is
 * wanted and wrapping the caller's two actions. Both wrappers carry their own copy of the count,
 * so neither touches the event after the request has started.
 */
#include "events/water_sort/rewarded/SubControllerRewarded.h"

#include "events/framework/common/EventRewardedRequest.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"

#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// Gives 0 when the event has no progress or the progress no sequence; the request still goes ahead
// and reports 0.
std::uint32_t MovesForRewarded(IWaterSortEvent& ev) {
    const WaterSortEventProgressController* progress = ev.Progress();
    return progress && progress->Sequence() ? progress->Sequence()->MovesForRewarded : 0;
}

} // namespace

void SubControllerRewarded::GetReward(IWaterSortEvent& ev, bool needPopup,
                                      std::function<void(std::uint32_t)> adsComplete,
                                      std::function<void(std::uint32_t)> onGotReward,
                                      std::pair<bool, int> sorting) {
    if (!_rewarded) {
        return;
    }
    const std::uint32_t count = MovesForRewarded(ev);
    Core::AskRewarded(
        *_rewarded, needPopup ? RewardKey : RewardKeyNoPopup,
        [adsComplete = std::move(adsComplete), count] {
            if (adsComplete) {
                adsComplete(count);
            }
            return true;
        },
        [onGotReward = std::move(onGotReward), count] {
            if (onGotReward) {
                onGotReward(count);
            }
        },
        sorting);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
