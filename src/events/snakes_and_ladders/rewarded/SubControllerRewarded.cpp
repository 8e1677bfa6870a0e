/*
 * Runs one request in two steps: the reward is worked out at once, then captured by value in the
 * callbacks handed to the rewarded flow. No progress pointer is kept between the steps, only the
 * lookup.
 */
#include "events/snakes_and_ladders/rewarded/SubControllerRewarded.h"

#include "events/framework/common/EventRewardedRequest.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SubControllerRewarded::GetReward(ProgressLookup progress, bool showPopup,
                                      std::function<void(std::uint32_t)> onGotReward) {
    SnakesAndLaddersEventProgressController* started = progress ? progress() : nullptr;
    // Returning here drops the request silently: `onGotReward` is not called, so a caller cannot
    // wait on it.
    if (!_rewarded || !started) {
        return;
    }
    const SnakesAndLaddersEventProgressController::NextReward reward = started->GetNextRewardForRewarded();
    Core::AskRewarded(
        *_rewarded, showPopup ? RewardKey : RewardKeyNoPopup,
        [progress = std::move(progress), reward] {
            // An advert outlasts its screen: the event may have ended or
            // restarted meanwhile.
            SnakesAndLaddersEventProgressController* now = progress();
            if (now) {
                now->ApplyReward(reward.Dices, reward.NeedUpdateDataForAlgorithm, "rewarded", std::nullopt);
            }
            return now != nullptr;
        },
        [onGotReward = std::move(onGotReward), dices = reward.Dices] {
            // The callback may be empty. It reports the count fixed at the start, the same one
            // that was applied.
            if (onGotReward) {
                onGotReward(dices);
            }
        });
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
