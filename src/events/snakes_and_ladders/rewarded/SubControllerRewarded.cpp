#include "events/snakes_and_ladders/rewarded/SubControllerRewarded.h"

#include <memory>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SubControllerRewarded::GetReward(ProgressLookup progress, bool showPopup,
                                      std::function<void(std::uint32_t)> onGotReward) {
    SnakesAndLaddersEventProgressController* started = progress ? progress() : nullptr;
    if (!_rewarded || !started) {
        return;
    }
    struct Request {
        ProgressLookup Progress;
        std::function<void(std::uint32_t)> OnGotReward;
        SnakesAndLaddersEventProgressController::NextReward Reward;
        bool GotReward = false;
    };
    auto request = std::make_shared<Request>(
        Request{std::move(progress), std::move(onGotReward), started->GetNextRewardForRewarded()});
    _rewarded->GetReward(
        showPopup ? RewardKey : RewardKeyNoPopup,
        [request](Platform::RewardedState state, std::int32_t, const std::string&, const std::string&) {
            OnCallback(
                state,
                [&] {
                    // An advert outlasts its screen: the event may have
                    // ended or restarted meanwhile.
                    if (SnakesAndLaddersEventProgressController* now = request->Progress()) {
                        now->ApplyReward(request->Reward.Dices, request->Reward.NeedUpdateDataForAlgorithm,
                                         "rewarded", std::nullopt);
                        request->GotReward = true;
                    }
                },
                [&] {
                    if (request->GotReward && request->OnGotReward) {
                        request->OnGotReward(request->Reward.Dices);
                    }
                });
        },
        false, 0);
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

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
