#pragma once

#include "core/runtime/DateTime.h"
#include "core/runtime/TimeSpan.h"

namespace Corvane::Core {

// The one source of "now" for every module. It reads the system clock unless
// a test (or a developer tool) has fixed it; fixed time only moves when told.
// Thread-safe.
class CTime {
public:
    CTime() = delete;

    // The device's local time, marked local.
    static DateTime Now();
    // UTC, marked UTC.
    static DateTime UtcNow();

    // Fixes "now" at `utc` (a date marked local is converted; an unmarked
    // one is taken as UTC).
    static void SetUtcNow(DateTime utc);
    // Moves fixed time on by `delta`; the system time is fixed first when the
    // clock is not yet fixed.
    static void Advance(TimeSpan delta);
    // Back to the system clock.
    static void UseSystemClock();
    static bool IsFixed();
};

} // namespace Corvane::Core
