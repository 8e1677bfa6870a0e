/*
 * Detects a flipped remote switch by comparing the stored three bytes with the current ones: a
 * stored {1, 0, 1} against {1, 1, 1} is rewritten, the cache cleared and true returned.
 */
#include "daily_challenge/game/DailyChallengeContentConfig.h"

#include "core/data/IBinaryDataProvider.h"
#include "daily_challenge/core/Logs.h"
#include "economy/api/IExtendedParamsProvider.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContentConfig {

bool Check(DataManagement::IBinaryDataProvider& store, const Economy::IExtendedParamsProvider& params,
           const std::function<void()>& clearCache) {
    const std::array<std::uint8_t, 3> current{
        1, params.GetIsNewSeedGenEnabledForDc() ? std::uint8_t{1} : std::uint8_t{0},
        params.GetIsDcLoTypeNew() ? std::uint8_t{1} : std::uint8_t{0}};
    const auto stored = store.GetData(Key);
    const bool valid = stored && stored->size() == 3 && (*stored)[0] == 1;
    if (valid && (*stored)[1] == current[1] && (*stored)[2] == current[2]) {
        return false;
    }
    // A failed save does not stop the clearing; if the old bytes remain, the next run sees the
    // same difference and clears again.
    if (!store.SaveData(Key, current)) {
        Logs::LogE("DailyChallengeContentConfig", "cannot save the content config");
    }
    if (!valid) {
        return false;
    }
    clearCache();
    return true;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeContentConfig
