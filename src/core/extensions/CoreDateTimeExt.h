#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <string>

namespace Corvane::Extensions {

// Dates as the numbers and texts that modules store.
namespace CoreDateTimeExt {

// yyyyMMddHHmmss as a number, from the date's own fields.
std::int64_t ToSecondsPrecision(const Core::DateTime& date);
// The date a yyyyMMddHHmmss number names, unmarked; a number that names
// no date writes "[GE] Can't create DateTime from {0}: {1}" to the
// engine's console and gives `defaultTime`.
Core::DateTime FromSecondsPrecision(std::int64_t number, const Core::DateTime& defaultTime);

// The date as a UTC file time in decimal (a date not marked local is
// taken as UTC).
std::string ToFileTimeUtcString(const Core::DateTime& date);
// Empty text: `defaultValue`. A text that is no integer reads as 0
// (1601-01-01 UTC). A value no date has writes "DateTime parsing error!
// Value: {0} Error: {1}" to the console at error level and gives
// `defaultValue`.
Core::DateTime GetDateTimeFromFileUtc(const std::string& text, const Core::DateTime& defaultValue);

// The same in local time: a date not marked UTC is taken as local, and
// the date read back is local.
std::string ToFileTimeString(const Core::DateTime& date);
Core::DateTime FromFileTimeString(const std::string& text, const Core::DateTime& defaultValue);
} // namespace CoreDateTimeExt

} // namespace Corvane::Extensions
