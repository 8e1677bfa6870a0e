#include "core/runtime/LocalTimeZone.h"

#include "core/runtime/DateTime.h"
#include "core/runtime/Runtime.h"

#include <atomic>
#include <ctime>
#include <memory>

namespace Corvane::Core {
namespace {

// Ticks can never reach this value, so it means "no fixed offset".
constexpr std::int64_t NoFixedOffset = INT64_MIN;

struct FixedOffset {
    std::atomic<std::int64_t> Ticks{NoFixedOffset};
};

using Rule = std::function<TimeSpan(std::int64_t)>;
struct RuleSlot {
    std::atomic<std::shared_ptr<const Rule>> Value;
};

std::shared_ptr<const Rule> CurrentRule() {
    const Runtime* runtime = Runtime::TryCurrent();
    const RuleSlot* slot = runtime != nullptr ? runtime->Find<RuleSlot>() : nullptr;
    return slot != nullptr ? slot->Value.load() : nullptr;
}

// The current runtime's; with none installed the zone is the system's.
std::int64_t FixedOffsetTicks() {
    const Runtime* runtime = Runtime::TryCurrent();
    const FixedOffset* fixed = runtime != nullptr ? runtime->Find<FixedOffset>() : nullptr;
    return fixed != nullptr ? fixed->Ticks.load() : NoFixedOffset;
}

// Floor division, so instants before 1970 map to the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

} // namespace

TimeSpan LocalTimeZone::UtcOffsetAtUtc(std::int64_t utcTicks) {
    const std::int64_t fixed = FixedOffsetTicks();
    if (fixed != NoFixedOffset) {
        return TimeSpan(fixed);
    }
    if (const auto rule = CurrentRule()) {
        return (*rule)(utcTicks);
    }
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan();
    }
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan LocalTimeZone::UtcOffsetAtLocal(std::int64_t localTicks) {
    // Two steps settle on the offset at the instant the wall time names; in a
    // skipped or repeated hour either neighbour's offset is an answer.
    const TimeSpan first = UtcOffsetAtUtc(localTicks);
    return UtcOffsetAtUtc(localTicks - first.Ticks());
}

void LocalTimeZone::SetFixedOffset(std::optional<TimeSpan> offset) {
    Runtime::Current().GetOrCreate<FixedOffset>().Ticks.store(offset ? offset->Ticks() : NoFixedOffset);
}

void LocalTimeZone::SetRule(std::function<TimeSpan(std::int64_t utcTicks)> rule) {
    Runtime::Current().GetOrCreate<RuleSlot>().Value.store(
        rule ? std::make_shared<const Rule>(std::move(rule)) : nullptr);
}

} // namespace Corvane::Core
