#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The module's date stamps: whole seconds from 1970-01-01 00:00 to a local
// calendar date and time, read as if it were UTC (no zone shift), in 32
// unsigned bits. A month is keyed by the stamp of its 1st at 00:00.
namespace Corvane::Tallyrun::DailyChallenge::DateTimeExtensions {

// The date's kind is ignored; dates before 1970 or after 2106 wrap.
std::uint32_t ToUnixTimestamp(const Core::DateTime& date);
Core::DateTime FromUnixTimestamp(std::uint32_t seconds);
// The date itself on the 1st of a month (its time of day stays), else the
// 1st of its month at 00:00.
Core::DateTime GetMonthDate(const Core::DateTime& date);
// The month key; callers pass dates at midnight.
std::uint32_t GetMonthUnixDate(const Core::DateTime& date);
int DaysInMonth(const Core::DateTime& date);
bool SameMonth(const Core::DateTime& a, const Core::DateTime& b);
// A calendar day written "YYYY-MM-DD" within the stamps' years; none for
// any other text.
std::optional<Core::DateTime> ParseDay(std::string_view text);

} // namespace Corvane::Tallyrun::DailyChallenge::DateTimeExtensions
