#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellPos.h"
#include "board/model/MatchKind.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

// Geometry and digit helpers shared by the model, the views and the tools.
class Utils {
public:
    // Rows of a board of `count` cells: only the last row can be partial.
    // A width below 1 throws ArgumentOutOfRangeException("width").
    static int CalculateHeight(int count, int width);
    static int GetIdx(CellPos pos, int width) { return pos.Row * width + pos.Col; }

    static bool IsInTheSameRow(CellPos a, CellPos b) { return a.Row == b.Row; }
    static bool IsInTheSameColumn(CellPos a, CellPos b) { return a.Col == b.Col; }
    // Also true for two equal positions.
    static bool IsOnDiagonal(CellPos a, CellPos b);

    // The two cells in id order; on equal ids the result is (b, a).
    static std::pair<BoardCellPtr, BoardCellPtr> Sort(const BoardCellPtr& a, const BoardCellPtr& b);
    // The two positions in reading order.
    static std::pair<CellPos, CellPos> Sort(CellPos a, CellPos b);

    // Equal is tested first, so 5 and 5 are Equal.
    static MatchKind NumbersMatchType(int a, int b);
    static bool NumbersMatch(int a, int b) { return a == b || a + b == 10; }
};

} // namespace Corvane::Tallyrun::Gameplay
