/*
 * Runs a request at once when initialised, otherwise stores it in its kind's slot for
 * OnInitialized to run.
 */
#include "platform/ads/AdsEnableChangerBase.h"

namespace Corvane::Platform {

void AdsEnableChangerBase::SetAdState(std::function<void()> action, KeptAction& kept) {
    if (_isInitialized) {
        action();
        return;
    }
    kept = std::move(action);
}

void AdsEnableChangerBase::OnInitialized() {
    // Set before the loop, so a request made from inside a kept action runs at once instead of
    // landing in a slot already passed.
    _isInitialized = true;
    for (KeptAction* kept : {&SetBannerStateAfterInit, &SetInterstitialStateAfterInit,
                             &SetRewardedStateAfterInit, &SetCrossPromoStateAfterInit}) {
        if (*kept) {
            const auto action = std::move(**kept);
            kept->reset();
            action();
        }
    }
}

} // namespace Corvane::Platform
