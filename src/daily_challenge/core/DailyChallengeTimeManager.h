#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>

// "Now" and "today" for every date decision of the module: the device's
// local clock (CTime), never the server's.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTimeManager {

Core::DateTime Now();
// Now's date at 00:00.
Core::DateTime Today();
// Whole seconds from `startTime` to now, cut to 32 bits.
std::int32_t GetTime1S(const Core::DateTime& startTime);
// (year1 - year2) * 12 + month1 - month2.
int MonthDifference(const Core::DateTime& date1, const Core::DateTime& date2);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeTimeManager
