#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Corvane::Platform {

// Which prompt the module shows, by the value remote configuration gives
// ("rate_us_custom_ui"); a value outside the list shows nothing.
enum class RateUsMode : std::int32_t {
    Native = 0,
    CustomRate = 1,
    FilteredRate = 2,
    FilteredRateForFirstPlacement = 3,
    FilteredRateFromSecondPlacement = 4,
};

constexpr auto EnumNames(RateUsMode) {
    return std::to_array<Base::EnumName<RateUsMode>>({
        {RateUsMode::Native, "Native"},
        {RateUsMode::CustomRate, "CustomRate"},
        {RateUsMode::FilteredRate, "FilteredRate"},
        {RateUsMode::FilteredRateForFirstPlacement, "FilteredRateForFirstPlacement"},
        {RateUsMode::FilteredRateFromSecondPlacement, "FilteredRateFromSecondPlacement"},
    });
}

// When and how the prompt is asked. The host's default comes from
// assets/settings/rate_us_config.json; every evaluation builds a fresh one
// from remote configuration over it.
struct RateUsConfig {
    bool IsEnabled = true;
    // Success-counter thresholds of the first impressions, ascending.
    std::vector<std::int32_t> Impressions;
    // Successes between two impressions once the thresholds are used up.
    std::int32_t Interval = 0;
    // Earlier won levels summed by the previous-level test; the failure
    // array has PrevLevelCounted + 2 slots.
    std::int32_t PrevLevelCounted = 0;
    // Negative switches the test off.
    std::int32_t ActualLevelError = 0;
    std::int32_t PrevLevelError = 0;
    // 0 or less switches the test off.
    std::int32_t DaysAfterRate = 0;
    std::int32_t DaysAfterCrash = 0;
    std::int32_t DaysAfterAnr = 0;
    RateUsMode Mode = RateUsMode::Native;
    // Drawing order of the windows; 0 keeps the window's own.
    std::int32_t CustomSortingOrder = 10;

    // The settings file's values over the defaults above: a missing or
    // broken file, or a member of the wrong kind, keeps the default (one
    // warning line each).
    static RateUsConfig Read(const std::filesystem::path& file);
};

} // namespace Corvane::Platform
