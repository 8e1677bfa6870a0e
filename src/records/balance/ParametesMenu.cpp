/*
 * Turns a balance table's float entries into whole numbers, checking the index before the value is
 * converted.
 */
#include "records/balance/ParametesMenu.h"

#include "base/Exceptions.h"
#include "base/Format.h"

#include <cmath>
#include <limits>

namespace Corvane::Tallyrun {

std::int32_t ParametesMenu::IntValue(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Values.size()) {
        throw Base::ArgumentOutOfRangeException(
            "index", Base::Format("Index {0} is outside the table of {1} values", index, Values.size()));
    }
    return ToInt32(Values[static_cast<std::size_t>(index)]);
}

std::int32_t ParametesMenu::ToInt32(float value) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Double holds both ends exactly, whereas float would round 2147483647 up to 2147483648.
    constexpr double Min = std::numeric_limits<std::int32_t>::min();
    constexpr double Max = std::numeric_limits<std::int32_t>::max();
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= Min) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (truncated >= Max) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(truncated);
}

} // namespace Corvane::Tallyrun
