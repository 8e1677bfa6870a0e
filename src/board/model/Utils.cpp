/*
 * Computes board heights, diagonal tests, orderings and digit matches from the arguments alone,
 * with no state between calls.
 */
#include "board/model/Utils.h"

#include "base/Exceptions.h"

#include <cstdlib>

namespace Corvane::Tallyrun::Gameplay {

int Utils::CalculateHeight(int count, int width) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "Width must be at least 1");
    }
    if (count <= 0) {
        return 0;
    }
    // At width 9, 18 cells give 2 + 0 = 2 rows and 19 cells give 2 + 1 = 3.
    return count / width + (count % width != 0 ? 1 : 0);
}

bool Utils::IsOnDiagonal(CellPos a, CellPos b) {
    // Covers both directions: (0, 3) and (2, 1) differ by 2 in row and in column.
    return std::abs(a.Row - b.Row) == std::abs(a.Col - b.Col);
}

std::pair<BoardCellPtr, BoardCellPtr> Utils::Sort(const BoardCellPtr& a, const BoardCellPtr& b) {
    if (a->Id() < b->Id()) {
        return {a, b};
    }
    return {b, a};
}

std::pair<CellPos, CellPos> Utils::Sort(CellPos a, CellPos b) {
    // Lower row first, then lower column.
    if (a.Row < b.Row || (a.Row == b.Row && a.Col <= b.Col)) {
        return {a, b};
    }
    return {b, a};
}

MatchKind Utils::NumbersMatchType(int a, int b) {
    if (a == b) {
        return MatchKind::Equal;
    }
    return a + b == 10 ? MatchKind::Sum : MatchKind::None;
}

} // namespace Corvane::Tallyrun::Gameplay
