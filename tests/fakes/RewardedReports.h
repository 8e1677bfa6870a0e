#pragma once

#include "base/EnumNames.h"
#include "platform/rewarded/RewardedTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Fakes {

// One report of the rewarded flow as the tests compare them: the state's
// name, and with CompletedAd its count and why no advert was needed
// ("CompletedAd 3 free-key", "CompletedAd 1 free-after"). Header-only: only
// the programs that link the rewarded flow include it.
inline std::string RewardedReport(Platform::RewardedState state, std::int32_t count,
                                  const std::optional<Platform::RewardedAdditionalData>& data) {
    std::string line(Base::NameOf(state));
    if (state == Platform::RewardedState::CompletedAd) {
        line += " " + std::to_string(count);
        if (data && data->IsFreeKey)
            line += " free-key";
        if (data && data->IsFreeAfter)
            line += " free-after";
    }
    return line;
}

} // namespace Corvane::Fakes
