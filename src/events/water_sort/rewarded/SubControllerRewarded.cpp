#include "events/water_sort/rewarded/SubControllerRewarded.h"

#include "events/water_sort/progress/WaterSortEventProgressController.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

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
    struct Request {
        std::uint32_t Count = 0;
        std::function<void(std::uint32_t)> AdsComplete;
        std::function<void(std::uint32_t)> OnGotReward;
        bool GotReward = false;
    };
    auto request = std::make_shared<Request>(
        Request{MovesForRewarded(ev), std::move(adsComplete), std::move(onGotReward)});
    _rewarded->GetReward(
        needPopup ? RewardKey : RewardKeyNoPopup,
        [request](Platform::RewardedState state, std::int32_t, const std::string&, const std::string&) {
            OnCallback(
                state,
                [&] {
                    request->GotReward = true;
                    if (request->AdsComplete) {
                        request->AdsComplete(request->Count);
                    }
                },
                [&] {
                    if (request->GotReward && request->OnGotReward) {
                        request->OnGotReward(request->Count);
                    }
                });
        },
        sorting.first, sorting.second);
}

void SubControllerRewarded::OnCallback(Platform::RewardedState state,
                                       const std::function<void()>& onCompleted,
                                       const std::function<void()>& onFinallyDone) {
    if (state == Platform::RewardedState::FinallyDone && onFinallyDone) {
        onFinallyDone();
    } else if (state == Platform::RewardedState::CompletedAd && onCompleted) {
        onCompleted();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
