/*
 * Converts between tick-based dates and whole seconds by shifting with UnixEpochTicks and scaling
 * with TicksPerSecond.
 */
#include "awards/DateTimeExtensions.h"

#include "core/runtime/CTime.h"
#include "core/runtime/TimeSpan.h"

namespace Corvane::Awards::DateTimeExtensions {

using Core::DateTime;
using Core::TimeSpan;

std::uint64_t ToUnixTime(const DateTime& date) {
    // One minute and a half after the epoch gives 90; two seconds before it gives -2, returned as
    // 18446744073709551614.
    const std::int64_t seconds = (date.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    return static_cast<std::uint64_t>(seconds);
}

DateTime ToDateTimeFromUnix(std::uint64_t seconds) {
    constexpr std::uint64_t LastSecond = static_cast<std::uint64_t>(
        (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    // Checked before the multiplication, which could otherwise overflow the signed tick count.
    const std::uint64_t kept = seconds <= LastSecond ? seconds : 0;
    return DateTime::FromTicks(DateTime::UnixEpochTicks +
                               static_cast<std::int64_t>(kept) * TimeSpan::TicksPerSecond);
}

std::int32_t GetTime1s(const DateTime& start) {
    // Negative when start lies in the future.
    return static_cast<std::int32_t>((Core::CTime::Now().Ticks() - start.Ticks()) / TimeSpan::TicksPerSecond);
}

} // namespace Corvane::Awards::DateTimeExtensions
