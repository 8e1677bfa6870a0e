#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellPos.h"
#include "board/model/MatchKind.h"
#include "board/model/MatchType.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The immutable result of a match test. Cells compare by identity (the
// very objects on the board), every other field by value.
class MatchInfo {
public:
    MatchInfo(BoardCellPtr cellA, BoardCellPtr cellB, CellPos cellPosA, CellPos cellPosB, MatchType matchType,
              MatchKind matchKind, int distance, std::optional<std::vector<int>> linesRemoved,
              bool fieldCleared);

    // The one result for "no match": no cells, positions Zero, nothing removed.
    static const MatchInfo& None();

    // CellA and CellB in the caller's order; the same object for the hammer.
    const BoardCellPtr& CellA() const { return _cellA; }
    const BoardCellPtr& CellB() const { return _cellB; }
    CellPos CellPosA() const { return _cellPosA; }
    CellPos CellPosB() const { return _cellPosB; }
    MatchType GetMatchType() const { return _matchType; }
    MatchKind GetMatchKind() const { return _matchKind; }
    // Cells strictly between the two along the chosen path.
    int Distance() const { return _distance; }
    // Rows that vanish when the match is applied, in the order found;
    // absent when none does.
    const std::optional<std::vector<int>>& LinesRemoved() const { return _linesRemoved; }
    bool FieldCleared() const { return _fieldCleared; }

    std::size_t Hash() const;
    std::string ToString() const;
    friend bool operator==(const MatchInfo&, const MatchInfo&) = default;

private:
    BoardCellPtr _cellA;
    BoardCellPtr _cellB;
    CellPos _cellPosA;
    CellPos _cellPosB;
    MatchType _matchType;
    MatchKind _matchKind;
    int _distance;
    std::optional<std::vector<int>> _linesRemoved;
    bool _fieldCleared;
};

} // namespace Corvane::Tallyrun::Gameplay
