#pragma once

#include "base/Random.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Corvane::Tallyrun::ExtraChallenge {

// The price, target and prize of a new bet. Price and target share one
// generator, so a test that seeds it fixes both draws.
namespace ExtraChallengeBetProviders {

// r = minFactor + (maxFactor - minFactor) * u in float; the price is r * coins
// rounded half to even, capped at maxBet. It may be 0 or below: the caller
// decides what such a price means.
std::int32_t GetPrice(Base::Random& random, std::int32_t coins, float minFactor, float maxFactor,
                      std::int32_t maxBet);
// From the history's mean and sample variance: floor(mean) for u < 0.35,
// ceiling(mean) for u < 0.9, else ceiling(mean + sqrt(variance / 0.3)); at least 1.
std::int32_t GetTarget(Base::Random& random, float mean, float variance);
// Always above `price`.
std::int32_t GetPrize(std::int32_t price, std::int32_t target, float averageStagesComplete,
                      float reduceFactor);

} // namespace ExtraChallengeBetProviders

} // namespace Corvane::Tallyrun::ExtraChallenge
