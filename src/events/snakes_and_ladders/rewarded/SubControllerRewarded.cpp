#include "events/snakes_and_ladders/rewarded/SubControllerRewarded.h"

#include <memory>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SubControllerRewarded::GetReward(SnakesAndLaddersEventProgressController& progress, bool showPopup,
                                      std::function<void(std::uint32_t)> onGotReward) {
    if (!_rewarded) {
        return;
    }
    struct Request {
        SnakesAndLaddersEventProgressController* Progress;
        std::function<void(std::uint32_t)> OnGotReward;
        SnakesAndLaddersEventProgressController::NextReward Reward;
        bool GotReward = false;
    };
    auto request = std::make_shared<Request>(Request{&progress, std::move(onGotReward), progress.GetNextRewardForRewarded()});
    _rewarded->GetReward(
        showPopup ? RewardKey : RewardKeyNoPopup,
        [request](Platform::RewardedState state, std::int32_t, const std::string&, const std::string&) {
            OnCallback(
                state,
                [&] {
                    request->Progress->ApplyReward(request->Reward.Dices, request->Reward.NeedUpdateDataForAlgorithm,
                                                   "rewarded", std::nullopt);
                    request->GotReward = true;
                },
                [&] {
                    if (request->GotReward && request->OnGotReward) {
                        request->OnGotReward(request->Reward.Dices);
                    }
                });
        },
        false, 0);
}

void SubControllerRewarded::OnCallback(Platform::RewardedState state, const std::function<void()>& onCompleted,
                                       const std::function<void()>& onFinallyDone) {
    if (state == Platform::RewardedState::FinallyDone && onFinallyDone) {
        onFinallyDone();
    } else if (state == Platform::RewardedState::CompletedAd && onCompleted) {
        onCompleted();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
