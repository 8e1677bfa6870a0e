#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Counts the race computes from outside numbers: they are held at a bound
// instead of wrapping or of a float cast past the integer's range, which is
// undefined.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Counters {

// `count + added`, held at the largest count.
constexpr std::uint32_t AddSaturated(std::uint32_t count, std::uint32_t added) {
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    return added > largest - count ? largest : count + added;
}

// `value` rounded to the nearest count (halves to even, as the planning
// always rounded) and held within 0 to `largest`; NaN gives 0.
inline std::uint32_t RoundedWithin(float value, std::uint32_t largest) {
    const float rounded = std::nearbyint(value);
    if (!(rounded > 0.0f)) {
        return 0;
    }
    if (!(rounded < static_cast<float>(largest))) {
        return largest;
    }
    return static_cast<std::uint32_t>(rounded);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Counters
