#include "storage/legacy/LiveOpsTimeManager.h"

namespace Corvane::LiveOps {

std::optional<Core::DateTime> LiveOpsTimeManager::TryFromLiveopsLong(std::int64_t longTime) {
    const std::int64_t year = longTime / 10'000'000'000;
    const std::int64_t month = longTime / 100'000'000 % 100;
    const std::int64_t day = longTime / 1'000'000 % 100;
    const std::int64_t hour = longTime / 10'000 % 100;
    const std::int64_t minute = longTime / 100 % 100;
    const std::int64_t second = longTime % 100;
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= Core::DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month)) &&
                       hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!valid) {
        return std::nullopt;
    }
    return Core::DateTime(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                          static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
}

} // namespace Corvane::LiveOps
