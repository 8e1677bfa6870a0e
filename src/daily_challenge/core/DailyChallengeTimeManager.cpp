/*
 * Derives the module's current date, elapsed seconds and month distances, reading the clock
 * through Now alone.
 */
#include "daily_challenge/core/DailyChallengeTimeManager.h"

#include "core/runtime/CTime.h"
#include "core/runtime/TimeSpan.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTimeManager {

Core::DateTime Now() {
    return Core::CTime::Now();
}

Core::DateTime Today() {
    return Now().Date();
}

std::int32_t GetTime1S(const Core::DateTime& startTime) {
    // Division cuts toward zero, so 2.9 s counts as 2; a future start gives a negative result.
    return static_cast<std::int32_t>((Now() - startTime).Ticks() / Core::TimeSpan::TicksPerSecond);
}

// Ignores days: 1 February 2021 against 31 December 2020 gives 12 + 2 - 12 = 2.
int MonthDifference(const Core::DateTime& date1, const Core::DateTime& date2) {
    return (date1.Year() - date2.Year()) * 12 + date1.Month() - date2.Month();
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTimeManager
