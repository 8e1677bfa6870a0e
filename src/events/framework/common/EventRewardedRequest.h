#pragma once

#include "session/api/platform/IRewardedWrapper.h"

#include <functional>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// One rewarded-advert request of an event, of the two-step kind the modules
// share: `onCompleted` runs when the advert was watched to its end and
// answers whether the reward was granted (the event may have gone while the
// advert played); `onGranted` runs when the whole flow has ended, only after
// a granted reward. `sorting` is the framework's (override flag, sorting
// order) for the flow's popup. Every other state does nothing. Either action
// may be empty (an empty `onCompleted` grants). Main thread.
void AskRewarded(Platform::IRewardedWrapper& rewarded, std::string_view key,
                 std::function<bool()> onCompleted, std::function<void()> onGranted,
                 std::pair<bool, int> sorting = {false, 0});

} // namespace Corvane::Tallyrun::Events::Core
