#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Platform::RewardedConstants {

// The remote integer that, at 1, makes the no-advert popup try the advert by
// itself as soon as it opens.
inline constexpr std::string_view ImmediateShowAttemptKey = "immediate_cash_attempt";
inline constexpr std::int32_t ImmediateShowAttemptDefault = 0;

} // namespace Corvane::Platform::RewardedConstants
