#pragma once

#include "records/balance/GameSettings.h"
#include "session/scoring/IScoreCalculator.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The raw score from the balance: the field-clear bonus, the row bonus per
// removed row and the pair score of the match's path. Keeps no state
// between calls; the balance is shared and never changed here.
class ScoreCalculatorDefault final : public IScoreCalculator {
public:
    // A null balance throws ArgumentNullException("config").
    explicit ScoreCalculatorDefault(std::shared_ptr<const GameSettings> config);

    // The board events are accepted and not used.
    MatchScoreInfo CalculateScore(const MatchInfo& matchInfo,
                                  const BoardActionEvents& boardEvents) const override;

    // FieldClearScore when the field was cleared, plus RowClearScore per
    // removed row, plus the pair score (NumbersNearby at distance 0, else
    // NumbersNotNearby) at the index of the match's type and kind; no pair
    // score for type None or for one cell matched with itself (the hammer).
    // A kind other than Equal or Sum on a straight or row-to-row match, or
    // an unknown type, throws ArgumentOutOfRangeException. The sum is kept
    // within the 32-bit range.
    std::int32_t CalculateMatchScoreRaw(const MatchInfo& matchInfo) const;

private:
    std::shared_ptr<const GameSettings> _config;
};

} // namespace Corvane::Tallyrun::Gameplay
