#pragma once

#include <cstdint>

// The strip's priorities: the daily challenge first, then the time-based
// banners with the most recently started one first. All arithmetic wraps in
// 32 bits.
namespace Corvane::Tallyrun::UI::Banners::BannerPriorityProviderTimeBased {

inline constexpr std::uint32_t BaseConstant = 0xFFFFFC17u; // 2^32 - 1001

// A larger start time gives a smaller priority.
constexpr std::uint32_t GetPriority(std::uint32_t timeValue) {
    return BaseConstant - timeValue;
}
constexpr std::uint32_t GetBaseValue() {
    return BaseConstant;
}
constexpr std::uint32_t GetDailyPriority() {
    return 0;
}
constexpr std::uint32_t GetDailyFocus() {
    return 0xFFFFFFFFu;
}
constexpr std::uint32_t GetDebugPriority() {
    return 0xFFFFFFFFu;
}

} // namespace Corvane::Tallyrun::UI::Banners::BannerPriorityProviderTimeBased
