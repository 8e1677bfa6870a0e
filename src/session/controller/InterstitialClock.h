#pragma once

#include "records/user/UserProfileManager.h"

#include <functional>
#include <optional>

namespace Corvane::Tallyrun::Ads {

// How long ago the last interstitial was shown. Within one run it is
// measured on a monotonic clock, so moving the device clock neither opens
// nor closes a placement; an interstitial of an earlier run is measured
// from the saved time on the shared clock. One for the whole run.
class InterstitialClock {
public:
    // `monotonicSeconds` null: the steady clock.
    explicit InterstitialClock(std::function<double()> monotonicSeconds = nullptr);

    // Seconds since the last interstitial; with none ever shown, since the
    // saved time (the start of the epoch for a new profile).
    double SecondsSinceLastShow(const Data::UserProfileManager& profile) const;
    // Saves the time of a show in the profile and marks it on the monotonic clock.
    void MarkShown(Data::UserProfileManager& profile);

private:
    std::function<double()> _monotonicSeconds;
    std::optional<double> _lastShow;
};

} // namespace Corvane::Tallyrun::Ads
