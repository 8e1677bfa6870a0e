#pragma once

#include "base/Exceptions.h"
#include "records/balance/GameSettings.h"
#include "session/api/IScoreCalculator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The raw score from the balance: the field-clear bonus, the row bonus per
// removed row and the pair score of the match's path. Keeps no state
// between calls; the balance is shared and never changed here.
class ScoreCalculatorDefault final : public IScoreCalculator {
public:
    // A null balance throws ArgumentNullException("config").
    explicit ScoreCalculatorDefault(std::shared_ptr<const GameSettings> config) : _config(std::move(config)) {
        if (!_config) {
            throw Base::ArgumentNullException("config");
        }
    }

    // The board events are accepted and not used.
    MatchScoreInfo CalculateScore(const MatchInfo& matchInfo, const BoardActionEvents&) const override {
        return MatchScoreInfo{CalculateMatchScoreRaw(matchInfo)};
    }

    // FieldClearScore when the field was cleared, plus RowClearScore per
    // removed row, plus the pair score (NumbersNearby at distance 0, else
    // NumbersNotNearby) at the index of the match's type and kind; no pair
    // score for type None or for one cell matched with itself (the hammer).
    // A kind other than Equal or Sum on a straight or row-to-row match, or
    // an unknown type, throws ArgumentOutOfRangeException. The sum is kept
    // within the 32-bit range.
    std::int32_t CalculateMatchScoreRaw(const MatchInfo& matchInfo) const {
        // 64 bits, so a balance with huge bonuses cannot overflow the sum.
        std::int64_t result = matchInfo.FieldCleared() ? _config->FieldClearScore() : 0;
        const auto& lines = matchInfo.LinesRemoved();
        const std::int64_t rows = lines ? static_cast<std::int64_t>(lines->size()) : 0;
        if (rows != 0) {
            result += rows * _config->RowClearScore();
        }
        if (matchInfo.GetMatchType() == MatchType::None) {
            return ToInt32(result);
        }
        const int index = TableIndex(matchInfo.GetMatchType(), matchInfo.GetMatchKind());
        if (matchInfo.CellA() == matchInfo.CellB()) {
            return ToInt32(result);
        }
        const ParametesMenu& table =
            matchInfo.Distance() != 0 ? _config->NumbersNotNearby : _config->NumbersNearby;
        return ToInt32(result + table.IntValue(index));
    }

private:
    static int TableIndex(MatchType type, MatchKind kind) {
        switch (type) {
        case MatchType::Horizontal:
        case MatchType::Vertical:
            if (kind == MatchKind::Equal) {
                return GameSettings::ScoreIdxSameNumberStraight;
            }
            if (kind == MatchKind::Sum) {
                return GameSettings::ScoreIdxSumStraight;
            }
            break;
        case MatchType::RowToRow:
            if (kind == MatchKind::Equal) {
                return GameSettings::ScoreIdxSameNumberRowToRow;
            }
            if (kind == MatchKind::Sum) {
                return GameSettings::ScoreIdxSumRowToRow;
            }
            break;
        case MatchType::Diagonal:
            return GameSettings::ScoreIdxDiagonal;
        case MatchType::None:
            break;
        }
        if (type == MatchType::Horizontal || type == MatchType::Vertical || type == MatchType::RowToRow) {
            throw Base::ArgumentOutOfRangeException("MatchKind", "Unexpected match kind " + ToString(kind));
        }
        throw Base::ArgumentOutOfRangeException("MatchType", "Unexpected match type " + ToString(type));
    }

    static std::int32_t ToInt32(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }

    std::shared_ptr<const GameSettings> _config;
};

} // namespace Corvane::Tallyrun::Gameplay
