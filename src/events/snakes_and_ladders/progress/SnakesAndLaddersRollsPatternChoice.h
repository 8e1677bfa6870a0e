#pragma once

#include "base/Random.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The choice of the dice pattern a new event's first rolls follow: another
// group than the last pattern's, else any other pattern, else the last one
// again. Each invalid pattern met is reported with its rule text and
// skipped; with nothing at all to give, "no-valid-patterns" is reported.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRollsPatternChoice {

using InvalidPatternReport = std::function<void(std::string_view error)>;

// `last` null: no pattern was given out yet.
std::optional<SnakesAndLaddersEventRollsPattern>
ChooseNext(const SnakesAndLaddersEventRollsPattern* last,
           std::span<const SnakesAndLaddersEventRollsPattern> patterns, Base::Random& random,
           const InvalidPatternReport& report);

// A uniformly drawn valid candidate, or none.
std::optional<SnakesAndLaddersEventRollsPattern>
FindNext(std::vector<SnakesAndLaddersEventRollsPattern> candidates, Base::Random& random,
         const InvalidPatternReport& report);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersRollsPatternChoice
