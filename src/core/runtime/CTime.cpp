#include "core/runtime/CTime.h"

#include "core/runtime/Runtime.h"

#include <atomic>
#include <chrono>

namespace Corvane::Core {
namespace {

// Ticks can never reach this value, so it means "not fixed".
constexpr std::int64_t NotFixed = INT64_MIN;

struct FixedClock {
    std::atomic<std::int64_t> Ticks{NotFixed};
};

// The current runtime's; with none installed the clock is never fixed.
std::atomic<std::int64_t>& FixedUtcTicks() {
    return Runtime::Current().GetOrCreate<FixedClock>().Ticks;
}

std::int64_t FixedUtcTicksOrNone() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetOrCreate<FixedClock>().Ticks.load() : NotFixed;
}

std::int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

} // namespace

DateTime CTime::UtcNow() {
    const std::int64_t fixed = FixedUtcTicksOrNone();
    return DateTime::FromTicks(fixed != NotFixed ? fixed : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime CTime::Now() {
    return UtcNow().ToLocalTime();
}

void CTime::SetUtcNow(DateTime utc) {
    const DateTime value = utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime() : utc;
    FixedUtcTicks().store(value.Ticks());
}

void CTime::Advance(TimeSpan delta) {
    auto& fixed = FixedUtcTicks();
    std::int64_t current = fixed.load();
    for (;;) {
        const std::int64_t base = current != NotFixed ? current : SystemUtcTicks();
        const std::int64_t next = DateTime::FromTicks(base).AddTicks(delta.Ticks()).Ticks();
        if (fixed.compare_exchange_weak(current, next)) {
            return;
        }
    }
}

void CTime::UseSystemClock() {
    FixedUtcTicks().store(NotFixed);
}

bool CTime::IsFixed() {
    return FixedUtcTicksOrNone() != NotFixed;
}

} // namespace Corvane::Core
