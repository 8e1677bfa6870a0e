/*
 * Computes the numbers of a bet without keeping any state: price from the coins held, target from
 * past results, prize from both. GetPrice and GetTarget each take one draw from the generator, so
 * the order in which they are called decides which draw each one gets.
 */
#include "economy/extra_challenge/ExtraChallengeBetProviders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeBetProviders {

namespace {

// Halves to even, as the default rounding mode does; clamped into 32 bits.
std::int32_t RoundToInt(float value) {
    const float rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
    // instead of reaching the cast.
    if (!(rounded > static_cast<float>(std::numeric_limits<std::int32_t>::min()))) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // As a float the int32 maximum becomes 2147483648, which no longer fits, so equality must
    // clamp too.
    if (rounded >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::int32_t GetPrice(Base::Random& random, std::int32_t coins, float minFactor, float maxFactor,
                      std::int32_t maxBet) {
    // With 250 coins, factors 0.1 and 0.3 and u = 0.5, r is 0.2 and the price 50.
    const float u = static_cast<float>(random.NextDouble());
    const float r = minFactor + (maxFactor - minFactor) * u;
    return std::min(RoundToInt(r * static_cast<float>(coins)), maxBet);
}

std::int32_t GetTarget(Base::Random& random, float mean, float variance) {
    const double u = random.NextDouble();
    double target = 0;
    // For mean 4.33 and variance 4.33 the three branches give 4, 5 and 9.
    if (u < 0.35) {
        target = std::floor(mean);
    } else if (u < 0.9) {
        target = std::ceil(mean);
    } else {
        target = std::ceil(mean + std::sqrt(variance / 0.3F));
    }
    return std::max(1, static_cast<std::int32_t>(target));
}

std::int32_t GetPrize(std::int32_t price, std::int32_t target, float averageStagesComplete,
                      float reduceFactor) {
    const float x = static_cast<float>(target) / averageStagesComplete;
    // For positive x this is smallest near x = 8.56, at about 0.018, so the division below keeps
    // its sign; new coefficients must keep it above 0. At x = 1 it is about 0.502, so a reduce
    // factor of 1 turns price 100 into prize 199.
    const float d = 0.00768F * x * x + 0.0000431F * x * x * x - 0.141F * x + 0.635F;
    const float multiplier = reduceFactor / d;
    const std::int32_t prize = RoundToInt(multiplier * static_cast<float>(price));
    // Adding 1 to the int32 maximum would overflow, so there the floor is the price itself.
    const std::int32_t floor = price == std::numeric_limits<std::int32_t>::max() ? price : price + 1;
    return std::max(prize, floor);
}

} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeBetProviders
