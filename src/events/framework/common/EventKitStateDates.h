#pragma once

#include "core/runtime/CTime.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/records/DateTimeExt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Tallyrun::Events::Core {

// Start + duration, saturated at the last 32-bit date: a duration near 2^32
// must not wrap into an end already past.
inline std::uint32_t EventKitStateFinishDate(std::uint32_t startDate, std::uint32_t duration) {
    const std::uint64_t end = std::uint64_t{startDate} + std::uint64_t{duration};
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(end, std::numeric_limits<std::uint32_t>::max()));
}

// Unix seconds of the shared clock, as the event records store dates.
inline std::uint32_t EventKitStateNowUnix() {
    return Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

// The start an event takes once its conditions are reached: the earliest
// date they report, else now.
inline std::uint32_t EventKitStateReachedStartDate(const CommonEventStartConditions& conditions) {
    const auto start = conditions.TryGetStartDate();
    return start ? Records::DateTimeExt::ToUnixTimestamp(*start) : EventKitStateNowUnix();
}

} // namespace Corvane::Tallyrun::Events::Core
