/*
 * Pins the scoring rules with worked numbers, from the raw score of one match to the capped stage
 * score, together with the balance tables behind them. MakeMatch turns a MatchShape into a
 * MatchInfo, Raw runs it through ScoreCalculatorDefault, and StageMatchScoreInfo multiplies the
 * result by the stage coefficient and adds it to the score before. Further tests cover the default
 * GameSettings, the float to integer conversion in ParametesMenu and the slots of PlusMovesInfo.
 * Scores use the built-in balance unless a test passes its own settings, so changing one default
 * can move many expected numbers.
 */
#include "base/Exceptions.h"
#include "records/balance/GameSettings.h"
#include "session/api/PlusMovesInfo.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "session/api/StageMatchScoreInfo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;

// The defaults describe a touching equal pair on a row that removes nothing. The cases below fill
// the fields by position, so their order must not change.
struct MatchShape {
    MatchType Type = MatchType::Horizontal;
    MatchKind Kind = MatchKind::Equal;
    int Distance = 0;
    int RowsRemoved = 0;
    bool FieldCleared = false;
    bool SameCell = false;
};

// The cells hold 3 and 7 whatever Kind says, so the scores follow from the stated shape and not
// from the digits. With SameCell both ends are one object, as when the hammer closes a single
// cell.
MatchInfo MakeMatch(const MatchShape& shape) {
    auto a = std::make_shared<BoardCellData>(0, 3, false, 0);
    auto b = shape.SameCell ? a : std::make_shared<BoardCellData>(1, 7, false, 0);
    std::optional<std::vector<int>> rows;
    if (shape.RowsRemoved > 0) {
        // The row numbers are all 0 because only the number of entries matters for the score: two
        // entries earn two row bonuses.
        rows = std::vector<int>(static_cast<std::size_t>(shape.RowsRemoved), 0);
    }
    return MatchInfo(a, b, CellPos{0, 0}, CellPos{0, 1}, shape.Type, shape.Kind, shape.Distance, rows,
                     shape.FieldCleared);
}

// Null settings are replaced by the built-in balance, so a missing balance cannot be tested
// through this helper. Each call builds a new calculator from the settings as they are then.
std::int32_t Raw(const MatchShape& shape, std::shared_ptr<const GameSettings> settings = nullptr) {
    const ScoreCalculatorDefault calculator(settings ? settings : std::make_shared<const GameSettings>());
    return calculator.CalculateScore(MakeMatch(shape), {}).MatchScore;
}

struct ScoreCase {
    const char* Name;
    MatchShape Shape;
    std::int32_t Raw;
};

class RawScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(RawScore, ComesFromTheBalanceTables) {
    EXPECT_EQ(Raw(GetParam().Shape), GetParam().Raw);
}

// A touching pair scores 1 on a line or diagonal and 2 from row to row; with a Distance above 0 it
// scores 4. Bonuses come on top, 10 for each removed row and 150 for a cleared field, so
// ClearingMatchWithTwoRows gives 1 + 2 * 10 + 150 = 171. The hammer and the None type earn nothing
// for the pair, which leaves 10 and 10 + 150 = 160.
INSTANTIATE_TEST_SUITE_P(
    DefaultBalance, RawScore,
    testing::Values(
        ScoreCase{"TouchingEqualOnARow", {MatchType::Horizontal, MatchKind::Equal, 0}, 1},
        ScoreCase{"TouchingSumInAColumn", {MatchType::Vertical, MatchKind::Sum, 0}, 1},
        ScoreCase{"EqualWithACellBetween", {MatchType::Horizontal, MatchKind::Equal, 1}, 4},
        ScoreCase{"RowToRowEqualTouching", {MatchType::RowToRow, MatchKind::Equal, 0}, 2},
        ScoreCase{"RowToRowSumOverClosedCells", {MatchType::RowToRow, MatchKind::Sum, 2}, 4},
        ScoreCase{"DiagonalEqual", {MatchType::Diagonal, MatchKind::Equal, 0}, 1},
        ScoreCase{"DiagonalSumScoresLikeEqual", {MatchType::Diagonal, MatchKind::Sum, 0}, 1},
        ScoreCase{"DiagonalRemovingARow", {MatchType::Diagonal, MatchKind::Sum, 0, 1}, 11},
        ScoreCase{"ClearingMatchWithTwoRows", {MatchType::Horizontal, MatchKind::Sum, 0, 2, true}, 171},
        ScoreCase{"HammerOnAnEmptiedRow", {MatchType::Horizontal, MatchKind::Equal, 0, 1, false, true}, 10},
        ScoreCase{"NoneTypeKeepsOnlyBonuses", {MatchType::None, MatchKind::None, 0, 1, true}, 160}),
    [](const testing::TestParamInfo<ScoreCase>& p) { return std::string(p.param.Name); });

// The worked examples after two clears (stage multiplier 3).
TEST(StageScore, WorkedExamplesAfterTwoClears) {
    const struct {
        MatchShape Shape;
        std::int32_t Total;
    } examples[] = {{{MatchType::Horizontal, MatchKind::Equal, 0}, 3},
                    {{MatchType::RowToRow, MatchKind::Sum, 3}, 12},
                    {{MatchType::Diagonal, MatchKind::Equal, 0, 1}, 33},
                    {{MatchType::Horizontal, MatchKind::Sum, 0, 2, true}, 513}};
    const GameSettings settings;
    // The index is the number of clears, counted from 0, so two clears read the third coefficient,
    // 3. It multiplies the bonuses as well: 171 becomes 513.
    const std::int32_t multiplier = settings.Coefficients.IntValue(2);
    for (const auto& example : examples) {
        const StageMatchScoreInfo score{MatchScoreInfo{Raw(example.Shape)}, multiplier, 0};
        EXPECT_EQ(score.Total(), example.Total);
        EXPECT_EQ(score.ScoreAfter(), example.Total);
    }
}

TEST(StageScore, CapsAtTenMillionWithoutWrapping) {
    // Total and ScoreAfter are capped separately. In the first case Total stays 33 although only
    // 10 points fit, and 9'999'990 + 33 is cut in ScoreAfter. 1000 times the 32-bit maximum does
    // not fit in 32 bits, yet has to end at the cap and not at a wrapped value. A multiplier of 0
    // leaves the score at 100.
    const struct {
        std::int32_t Raw, Multiplier, Before, Total, After;
    } cases[] = {
        {11, 3, 9'999'990, 33, 10'000'000},
        {11, 3, 10'000'000, 33, 10'000'000},
        {1000, std::numeric_limits<std::int32_t>::max(), 0, 10'000'000, 10'000'000},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 9'000'000,
         10'000'000, 10'000'000},
        {5, 0, 100, 0, 100},
    };
    for (const auto& c : cases) {
        const StageMatchScoreInfo score{MatchScoreInfo{c.Raw}, c.Multiplier, c.Before};
        EXPECT_EQ(score.Total(), c.Total) << score.ToString();
        EXPECT_EQ(score.ScoreAfter(), c.After) << score.ToString();
    }
    // The first operand is already the 32-bit maximum, so a plain 32-bit addition would overflow
    // before the cap could apply.
    EXPECT_EQ(StageMatchScoreInfo::AddCapped(std::numeric_limits<std::int32_t>::max(), 1), 10'000'000);
}

// Total and ScoreAfter follow from the three stored inputs, so comparing those is enough, and
// equal values must hash alike. ToString does print the derived values: 4 * 3 = 12 and 10 + 12 =
// 22.
TEST(StageScore, EqualityLeavesOutTheDerivedValues) {
    const StageMatchScoreInfo a{MatchScoreInfo{4}, 3, 10};
    EXPECT_EQ(a, (StageMatchScoreInfo{MatchScoreInfo{4}, 3, 10}));
    EXPECT_EQ(a.Hash(), (StageMatchScoreInfo{MatchScoreInfo{4}, 3, 10}).Hash());
    EXPECT_NE(a, (StageMatchScoreInfo{MatchScoreInfo{4}, 3, 11}));
    EXPECT_EQ(a.ToString(), "StageMatchScoreInfo { MatchScoreInfo = MatchScoreInfo { MatchScore = 4 }, "
                            "StageMultiplier = 3, ScoreBefore = 10, Total = 12, ScoreAfter = 22 }");
}

// A Horizontal match without a kind throws, while the None type without a kind is accepted in the
// table above. The cast values 7 and 9 must be refused too and not fall through to some score.
TEST(ScoreCalculator, RefusesImpossibleMatchesAndAMissingBalance) {
    EXPECT_THROW(Raw({MatchType::Horizontal, MatchKind::None}), Corvane::Base::ArgumentOutOfRangeException);
    EXPECT_THROW(Raw({MatchType::RowToRow, static_cast<MatchKind>(7)}),
                 Corvane::Base::ArgumentOutOfRangeException);
    EXPECT_THROW(Raw({static_cast<MatchType>(9), MatchKind::Equal}),
                 Corvane::Base::ArgumentOutOfRangeException);
    // The try block is there to read the parameter name from the exception; FAIL ends the test if
    // the constructor accepts null. Raw is bypassed because it would fill in default settings.
    try {
        ScoreCalculatorDefault calculator(nullptr);
        FAIL();
    } catch (const Corvane::Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "config");
    }
}

TEST(ScoreCalculator, StaysInRangeWithAnOutlandishBalance) {
    auto settings = std::make_shared<GameSettings>();
    settings->SpecialRules.Values = {2e9f, 3e9f};
    settings->NumbersNearby.Values.assign(7, std::nanf(""));
    // 3e9 truncates to the 32-bit maximum; the sum stays there.
    EXPECT_EQ(Raw({MatchType::Horizontal, MatchKind::Equal, 0, 2, true}, settings),
              std::numeric_limits<std::int32_t>::max());
    // No bonus applies to this match, so only the NaN pair value is left, and it has to count as
    // 0.
    EXPECT_EQ(Raw({MatchType::Horizontal, MatchKind::Equal, 0}, settings), 0);
    // The table now ends before the entry that a distant diagonal pair needs. The lookup must
    // throw instead of reading past the end.
    settings->NumbersNotNearby.Values.resize(3);
    EXPECT_THROW(Raw({MatchType::Diagonal, MatchKind::Equal, 2}, settings),
                 Corvane::Base::ArgumentOutOfRangeException);
}

TEST(GameSettings, BuiltInDefaults) {
    const GameSettings settings;
    const struct {
        const char* Name;
        std::int32_t Value, Expected;
    } getters[] = {{"Width", settings.Width(), 9},
                   {"BoardWidth", settings.BoardWidth(), 9},
                   {"BoardHeight", settings.BoardHeight(), 45},
                   {"StartPairsMin", settings.StartPairsMin(), 2},
                   {"StartPairsMax", settings.StartPairsMax(), 3},
                   {"StartPairsDecrease", settings.StartPairsDecrease(), 1},
                   {"StartPairsMinAbsolute", settings.StartPairsMinAbsolute(), 1},
                   {"RowClearScore", settings.RowClearScore(), 10},
                   {"FieldClearScore", settings.FieldClearScore(), 150},
                   {"MaxAddForBoard", settings.MaxAddForBoard, 5},
                   {"AutoSolveMaxPairs", settings.AutoSolveMaxPairs, 3}};
    for (const auto& g : getters) {
        EXPECT_EQ(g.Value, g.Expected) << g.Name;
    }
    EXPECT_EQ(settings.NumbersNearby.Values, (std::vector<float>{1, 1, 2, 2, 4, 4, 1}));
    EXPECT_EQ(settings.NumbersNotNearby.Values, std::vector<float>(7, 4));
    // After the ninth entry the coefficient stays at 9, so the multiplier stops growing; the last
    // key, >9, labels that open end.
    EXPECT_EQ(settings.Coefficients.Values, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));
    EXPECT_EQ(settings.Coefficients.Keys.back(), ">9");
    EXPECT_EQ(settings.NumbersNotNearby.Keys.back(), "диагональ");
    // Keys and values are parallel lists, so their lengths have to agree.
    EXPECT_EQ(settings.Size.Keys.size(), settings.Size.Values.size());
    EXPECT_FALSE(settings.SettingsName.has_value());
    EXPECT_FALSE(settings.UnlimitedHints);
}

// Dropping the fraction turns -2.9 into -2, where rounding down would give -3. The table has no
// keys, so IntValue goes by the values alone, and an index on either side of them throws.
TEST(ParametesMenu, TruncatesTowardZero) {
    const ParametesMenu table({}, {2.9f, -2.9f, 0.5f});
    EXPECT_EQ(table.IntValue(0), 2);
    EXPECT_EQ(table.IntValue(1), -2);
    EXPECT_EQ(table.IntValue(2), 0);
    EXPECT_THROW(table.IntValue(3), Corvane::Base::ArgumentOutOfRangeException);
    EXPECT_THROW(table.IntValue(-1), Corvane::Base::ArgumentOutOfRangeException);
    // Casting a float outside the integer's range is undefined in C++, so ToInt32 has to clamp:
    // -1e20 becomes the minimum.
    EXPECT_EQ(ParametesMenu::ToInt32(-1e20f), std::numeric_limits<std::int32_t>::min());
}

// A 0 marks a free slot. Once 17, 9 and 4 fill the three slots, the added 5 is dropped without an
// error. A size of 0 is accepted and gives no slots, but a negative size throws.
TEST(PlusMovesInfo, FillsTheFirstFreeSlot) {
    PlusMovesInfo slots(3);
    EXPECT_EQ(slots.Moves(), (std::vector<std::int32_t>{0, 0, 0}));
    slots.Add(17);
    slots.Add(9);
    EXPECT_EQ(slots.Moves(), (std::vector<std::int32_t>{17, 9, 0}));
    slots.Add(4);
    slots.Add(5);
    EXPECT_EQ(slots.Moves(), (std::vector<std::int32_t>{17, 9, 4}));
    EXPECT_TRUE(PlusMovesInfo(0).Moves().empty());
    EXPECT_THROW(PlusMovesInfo(-1), Corvane::Base::ArgumentOutOfRangeException);
}

} // namespace
