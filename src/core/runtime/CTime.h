#pragma once

#include "core/runtime/DateTime.h"
#include "core/runtime/TimeSpan.h"

namespace Corvane::Core {

// The one source of "now" for every module. It reads the system clock unless
// a test (or a developer tool) has fixed it; fixed time only moves when told.
// The fixed time is the current runtime's, so it ends with it. Thread-safe.
namespace CTime {

// The device's local time, marked local.
DateTime Now();
// UTC, marked UTC.
DateTime UtcNow();

// Fixes "now" at `utc` (a date marked local is converted; an unmarked
// one is taken as UTC).
void SetUtcNow(DateTime utc);
// Moves fixed time on by `delta`; the system time is fixed first when the
// clock is not yet fixed.
void Advance(TimeSpan delta);
// Back to the system clock.
void UseSystemClock();
bool IsFixed();
} // namespace CTime

} // namespace Corvane::Core
