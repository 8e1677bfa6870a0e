#pragma once

#include "core/runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Corvane::Core {

// The device's time zone as date conversions see it. Tests fix the offset so
// local dates do not depend on the machine.
namespace LocalTimeZone {

// Local time minus UTC at the UTC instant `utcTicks` (daylight saving included).
TimeSpan UtcOffsetAtUtc(std::int64_t utcTicks);
// The offset in force at the local wall time `localTicks`.
TimeSpan UtcOffsetAtLocal(std::int64_t localTicks);

// A fixed offset instead of the system's zone; nullopt goes back to it.
void SetFixedOffset(std::optional<TimeSpan> offset);
// The offset as a function of the UTC instant (in ticks) instead of the
// system's zone, so tests can cross a daylight-saving change; a fixed
// offset wins over it; empty goes back to the system's zone.
void SetRule(std::function<TimeSpan(std::int64_t utcTicks)> rule);
} // namespace LocalTimeZone

} // namespace Corvane::Core
