#pragma once

#include "base/Random.h"
#include "board/model/BitArray.h"
#include "board/model/BoardCellData.h"
#include "board/model/CellId.h"
#include "board/model/CellPos.h"
#include "board/model/IBoardModelRule.h"
#include "board/model/MatchInfo.h"
#include "board/model/RuntimeData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

class BoardMatches;
class CellsCounter;

// The board as the rest of the game sees it (views, game modes, the bot).
// Lookups by position throw ArgumentOutOfRangeException("cellPos") outside
// the board; a lookup by id that finds nothing returns null.
class IBoardInfo {
public:
    virtual ~IBoardInfo() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Views of the board (the board must outlive them).
    virtual Gameplay::CellsCounter GetCellsCounter() const = 0;
    virtual BoardMatches Matches() const = 0;
    // The board's random source: drawing changes it, hence non-const.
    virtual Base::Random& Random() = 0;
    // The live cell list in reading order.
    virtual const std::vector<BoardCellPtr>& Cells() const = 0;
    virtual const BoardRules& Rules() const = 0;
    virtual Gameplay::RuntimeData& GetRuntimeData() = 0;
    virtual const Gameplay::RuntimeData& GetRuntimeData() const = 0;
    virtual const std::optional<BitArray>& Pattern() const = 0;
    virtual int NextPatternIdx() const = 0;
    virtual CellId NextCellId() const = 0;
    // The add steps made in the current stage.
    virtual std::uint8_t Generation() const = 0;

    virtual MatchInfo GetMatchInfo(CellPos a, CellPos b) const = 0;
    virtual MatchInfo GetMatchInfo(const BoardCellPtr& a, const BoardCellPtr& b) const = 0;
    virtual CellPos FindPos(const BoardCellPtr& cell) const = 0;
    virtual CellPos FindPos(int idx) const = 0;
    // The cell at a position on the board, null outside it.
    virtual BoardCellPtr TryToFindCell(CellPos pos) const = 0;
    virtual BoardCellPtr FindCell(CellPos pos) const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsLineEmpty(int row) const = 0;
    virtual BoardCellPtr FindCell(CellId id) const = 0;

    // The first rule that is a T, else null.
    template <typename T> std::shared_ptr<T> GetRule() const {
        for (const auto& rule : Rules()) {
            if (auto typed = std::dynamic_pointer_cast<T>(rule)) {
                return typed;
            }
        }
        return nullptr;
    }

    virtual bool IsCellMatchable(CellId id) const = 0;
    virtual bool IsCellMatchable(const BoardCellData& cell) const = 0;
    virtual bool IsCellHighlightable(const BoardCellData& cell) const = 0;
    virtual bool IsMatchableOver(CellId id) const = 0;
    virtual bool IsMatchableOver(const BoardCellData& cell) const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
