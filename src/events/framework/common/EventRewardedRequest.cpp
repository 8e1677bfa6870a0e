/*
 * Asks for one rewarded advert and turns the stream of states it reports into two steps:
 * completion decides whether the reward is granted, and the end of the flow runs the follow-up
 * only if it was.
 */
#include "events/framework/common/EventRewardedRequest.h"

#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

void AskRewarded(Platform::IRewardedWrapper& rewarded, std::string_view key,
                 std::function<bool()> onCompleted, std::function<void()> onGranted,
                 std::pair<bool, int> sorting) {
    struct Request {
        std::function<bool()> OnCompleted;
        std::function<void()> OnGranted;
        bool Granted = false;
    };
    // Held through a shared pointer so that copies of the callback see one Granted flag, set in
    // one call and read in a later one.
    auto request = std::make_shared<Request>(Request{std::move(onCompleted), std::move(onGranted)});
    rewarded.GetReward(
        key,
        [request](Platform::RewardedState state, std::int32_t, const std::string&, const std::string&) {
            if (state == Platform::RewardedState::CompletedAd) {
                // A false answer leaves Granted unset, so FinallyDone then passes without a
                // follow-up.
                if (!request->OnCompleted || request->OnCompleted()) {
                    request->Granted = true;
                }
            } else if (state == Platform::RewardedState::FinallyDone && request->Granted &&
                       request->OnGranted) {
                request->OnGranted();
            }
        },
        sorting.first, sorting.second);
}

} // namespace Corvane::Tallyrun::Events::Core
