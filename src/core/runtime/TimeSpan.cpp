/*
 * Turns fractional durations into ticks. The public factories differ only in the milliseconds per
 * unit they pass to one shared helper, which rejects, rounds and scales.
 */
#include "core/runtime/TimeSpan.h"

#include "base/Exceptions.h"

#include <cmath>
#include <limits>

namespace Corvane::Core {
namespace {

TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) {
        throw Base::ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // Halves round away from zero: 2.5 ms becomes 3 ms, so 30,000 ticks.
    const double milliseconds = std::round(value * millisecondsPerUnit);
    // The range is checked while the value is still a double, infinities included, because casting
    // an out-of-range double to an integer is undefined.
    const double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
    if (milliseconds > limit || milliseconds < -limit) {
        throw Base::Exception("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000);
}

} // namespace Corvane::Core
