#pragma once

#include <functional>

namespace Corvane::DataManagement {
class IBinaryDataProvider;
}
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}

namespace Corvane::Tallyrun::DailyChallenge {

// The remote switches the cached month packs were fetched under, kept as
// three bytes {1, "seed_gen_dc", "dclo_type"}: when a switch has flipped
// since, the packs are stale and the content cache is cleared.
namespace DailyChallengeContentConfig {

inline constexpr const char* Key = "save/dc_content_config";

// Run before the module root exists. A missing or malformed record (not
// three bytes, or a first byte other than 1) is written afresh without
// clearing; a valid one whose switches differ is rewritten and `clearCache`
// runs. True when it ran.
bool Check(DataManagement::IBinaryDataProvider& store, const Economy::IExtendedParamsProvider& params,
           const std::function<void()>& clearCache);

} // namespace DailyChallengeContentConfig

} // namespace Corvane::Tallyrun::DailyChallenge
