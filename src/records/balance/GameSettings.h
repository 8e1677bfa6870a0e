#pragma once

#include "records/balance/ParametesMenu.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun {

// The game balance: board size, start pairs, match scores, row and field
// bonuses, stage multipliers and adds per board. A new object holds the
// built-in defaults; a loaded balance package replaces them field by field.
// The named getters read one table entry truncated toward zero and throw
// ArgumentOutOfRangeException("index") when a table is too short for it.
struct GameSettings {
    // Indices of the pair score tables NumbersNearby and NumbersNotNearby.
    static constexpr int ScoreIdxSameNumberStraight = 0;
    static constexpr int ScoreIdxSumStraight = 1;
    static constexpr int ScoreIdxSameNumberRowToRow = 2;
    static constexpr int ScoreIdxSumRowToRow = 3;
    static constexpr int ScoreIdxSameNumberSquare = 4;
    static constexpr int ScoreIdxSumSquare = 5;
    static constexpr int ScoreIdxDiagonal = 6;

    bool UnlimitedHints = false;
    std::int32_t AutoSolveMaxPairs = 3;
    std::int32_t MaxAddForBoard = 5;
    ParametesMenu Size;
    // Pair scores when the two cells touch (distance 0) and when cells lie
    // between them.
    ParametesMenu NumbersNearby;
    ParametesMenu NumbersNotNearby;
    // Row removed, field cleared.
    ParametesMenu SpecialRules;
    // Stage multiplier by the number of field clears: "0" to "9", then ">9".
    ParametesMenu Coefficients;
    // The balance package's name, sent with analytics; none for the defaults.
    std::optional<std::string> SettingsName;

    GameSettings();

    std::int32_t BoardWidth() const { return Size.IntValue(0); }
    std::int32_t BoardHeight() const { return Size.IntValue(1); }
    std::int32_t StartPairsMin() const { return Size.IntValue(2); }
    std::int32_t StartPairsMax() const { return Size.IntValue(3); }
    std::int32_t StartPairsDecrease() const { return Size.IntValue(4); }
    std::int32_t StartPairsMinAbsolute() const { return Size.IntValue(5); }
    // The board width of every running game.
    std::int32_t Width() const { return Size.IntValue(0); }
    std::int32_t RowClearScore() const { return SpecialRules.IntValue(0); }
    std::int32_t FieldClearScore() const { return SpecialRules.IntValue(1); }

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

} // namespace Corvane::Tallyrun
