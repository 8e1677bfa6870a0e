#pragma once

#include "core/tasks/Task.h"

#include <string>

namespace Corvane::Platform {

// The game's interstitial adverts, as the placements between moves use them.
class IAdsManagerTallyrun {
public:
    virtual ~IAdsManagerTallyrun() = default;

    // Interstitials are switched on for this player.
    virtual bool IsInterstitialEnable() const = 0;
    virtual bool IsInterstitialReady(const std::string& placement) const = 0;
    // A show request under `placement`; also how a placement earned with no
    // advert ready is recorded. True when an advert is now showing.
    virtual bool ShowInterstitialAd(const std::string& placement) = 0;
    // Shows the advert and completes when it is over (or was not shown).
    virtual Core::Tasks::Task<> ShowInterstitialAdAsync(const std::string& placement) = 0;
    // The player acted (let go of the main menu's banner strip); a manager
    // that does not pace adverts by activity ignores it.
    virtual void TrackUserAction() {}
};

} // namespace Corvane::Platform
