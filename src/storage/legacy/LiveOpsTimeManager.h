#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Corvane::LiveOps {

// Dates of the legacy module, packed as the decimal digits yyyyMMddHHmmss
// in a signed 64-bit number.
namespace LiveOpsTimeManager {

// The date (no time zone attached) when the digits make a valid date and
// time; none otherwise (callers that need a date then take CTime::Now()).
std::optional<Core::DateTime> TryFromLiveopsLong(std::int64_t longTime);
} // namespace LiveOpsTimeManager

} // namespace Corvane::LiveOps
