/*
 * Tags an emoji popup with its kind, held in one byte.
 */
#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::GameUi {

enum class EmojiPopupKind : std::uint8_t {
    StageClear = 0,
    DigitsCompletedSingle = 1,
    // Set by DigitCounterValue's two-digit constructor; SecondValue() gives 0 under
    // DigitsCompletedSingle.
    DigitsCompletedDouble = 2,
    HighScore = 3,
    RowClear = 4,
    DiagonalMatch = 5,
    RowToRow = 6,
    LongMatch = 7,
    Add = 8,
    NoMoves = 9,
    ExtraChallengeComplete = 10,
    NoPairsHint = 11,
};

} // namespace Corvane::Tallyrun::GameUi
