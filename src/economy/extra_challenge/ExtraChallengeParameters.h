#pragma once

#include "economy/params/ExtendedParamsProvider.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::ExtraChallenge {

// The coin bet's remote values, read again at every call. New bets are
// switched off in this game: `enabled` exists so that tests can drive the
// whole mechanism.
class ExtraChallengeParameters {
public:
    explicit ExtraChallengeParameters(std::shared_ptr<const Economy::ExtendedParamsProvider> params,
                                      bool enabled = false);

    bool IsEnabled() const { return _enabled; }
    bool IsAsapMode() const { return _params->GetExtraChallengeType() == 1; }
    std::int32_t EnableAfterGames() const { return _params->GetExtraChallengeAfterGames(); }
    std::int32_t EnableAfterDays() const { return _params->GetExtraChallengeAfterDays(); }
    std::int32_t MinCoins() const { return _params->GetExtraChallengeMinCoins(); }
    std::int32_t MaxBet() const { return _params->GetExtraChallengeMaxBet(); }
    float BetMinFactor() const { return _params->GetExtraChallengeBetMinFactor(); }
    float BetMaxFactor() const { return _params->GetExtraChallengeBetMaxFactor(); }
    float RtpReduceFactor() const { return _params->GetExtraChallengeRtpReduceFactor(); }
    std::int32_t DenialsForBlock() const { return _params->GetExtraChallengeDenialsForBlock(); }
    bool RestartEnabled() const { return _params->GetExtraChallengeRestartEnabled(); }

private:
    const std::shared_ptr<const Economy::ExtendedParamsProvider> _params;
    const bool _enabled;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
