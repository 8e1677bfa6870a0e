/*
 * Converts between dates and Unix seconds and reports the device's zone offset. The offset is
 * looked up for the present moment on each use, even when the date being converted lies in another
 * season.
 */
#include "tournaments/backend/Optimize.h"

#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments::Optimize {

Core::TimeSpan GetTimeZoneOffset() {
    return Core::LocalTimeZone::UtcOffsetAtUtc(Core::CTime::UtcNow().Ticks());
}

std::int64_t FromLocalTimeToUnixTimeStamp(Core::DateTime dateTime) {
    if (dateTime.Kind() == Core::DateTimeKind::Local) {
        dateTime = dateTime.ToUniversalTime();
    }
    const std::int64_t ticks = dateTime.Ticks() - Core::DateTime::UnixEpochTicks;
    // Whole seconds, cut toward the epoch as an integer conversion does.
    return ticks / Core::TimeSpan::TicksPerSecond;
}

std::int64_t UtcNowUnixSeconds() {
    return FromLocalTimeToUnixTimeStamp(Core::CTime::UtcNow());
}

Core::DateTime ConvertFromUnixTimestamp(std::int64_t seconds) {
    // The offset becomes part of the ticks, so the result does not convert back: at UTC+2, 0
    // seconds gives 02:00, which FromLocalTimeToUnixTimeStamp reads as 7200.
    const std::int64_t ticks = Core::DateTime::UnixEpochTicks + seconds * Core::TimeSpan::TicksPerSecond +
                               GetTimeZoneOffset().Ticks();
    return Core::DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, Core::DateTime::MaxTicks),
                                     Core::DateTimeKind::Utc);
}

std::int32_t TimeZoneHours() {
    // Integer division drops the minutes: +5:30 gives 5 and -3:30 gives -3, while +13:00 is held
    // to 12.
    const auto hours = GetTimeZoneOffset().Ticks() / Core::TimeSpan::TicksPerHour;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(hours, -12, 12));
}

} // namespace Corvane::Tallyrun::Tournaments::Optimize
