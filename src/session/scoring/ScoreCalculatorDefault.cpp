/*
 * Computes the raw points of one match from the balance, before any stage multiplier. The field
 * and row bonuses are summed first, and the pair score, found through TableIndex in one of two
 * tables, is added last. Each exit passes the 64-bit sum through ToInt32.
 */
#include "session/scoring/ScoreCalculatorDefault.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// A diagonal match has one index whatever its kind. The other paths need Equal or Sum, and
// anything else leaves the switch and reaches the throws.
int TableIndex(MatchType type, MatchKind kind) {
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
    // Tells the two failures apart: here the type is known, so the kind must be the bad value.
    if (type == MatchType::Horizontal || type == MatchType::Vertical || type == MatchType::RowToRow) {
        throw Base::ArgumentOutOfRangeException("MatchKind", "Unexpected match kind " + ToString(kind));
    }
    throw Base::ArgumentOutOfRangeException("MatchType", "Unexpected match type " + ToString(type));
}

// Limits the value instead of wrapping it: 3,000,000,000 becomes 2,147,483,647.
std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

ScoreCalculatorDefault::ScoreCalculatorDefault(std::shared_ptr<const GameSettings> config)
    : _config(std::move(config)) {
    if (!_config) {
        throw Base::ArgumentNullException("config");
    }
}

MatchScoreInfo ScoreCalculatorDefault::CalculateScore(const MatchInfo& matchInfo,
                                                      const BoardActionEvents& /*boardEvents*/) const {
    return MatchScoreInfo{CalculateMatchScoreRaw(matchInfo)};
}

std::int32_t ScoreCalculatorDefault::CalculateMatchScoreRaw(const MatchInfo& matchInfo) const {
    // 64 bits, so a balance with huge bonuses cannot overflow the sum.
    std::int64_t result = matchInfo.FieldCleared() ? _config->FieldClearScore() : 0;
    const auto& lines = matchInfo.LinesRemoved();
    // An absent list counts as no removed rows. The 64-bit type also widens the product with
    // RowClearScore.
    const std::int64_t rows = lines ? static_cast<std::int64_t>(lines->size()) : 0;
    if (rows != 0) {
        result += rows * _config->RowClearScore();
    }
    // Has to precede TableIndex, which throws for None.
    if (matchInfo.GetMatchType() == MatchType::None) {
        return ToInt32(result);
    }
    // Looked up before the same-cell test, so an unexpected kind throws even when no pair score
    // would be added.
    const int index = TableIndex(matchInfo.GetMatchType(), matchInfo.GetMatchKind());
    if (matchInfo.CellA() == matchInfo.CellB()) {
        return ToInt32(result);
    }
    const ParametesMenu& table =
        matchInfo.Distance() != 0 ? _config->NumbersNotNearby : _config->NumbersNearby;
    // With sample values of 100 for the field, 10 per row and 2 for the pair, a clearing match
    // that removes two rows gives 100 + 20 + 2 = 122.
    return ToInt32(result + table.IntValue(index));
}

} // namespace Corvane::Tallyrun::Gameplay
