#pragma once

#include "board/model/BoardCellData.h"

namespace Corvane::Engine {
struct RaycastResult;
}

namespace Corvane::Tallyrun::Gameplay {
class IBoardInfo;
}

// What a pointer hit on the board: a cell only where a cell view was hit.
namespace Corvane::Tallyrun::GameUi {

class CellView;

namespace BoardHit {

// The cell view on the hit object or above it (a view's raycast graphic
// may be a part of it); null for anything else, a destroyed object
// included.
CellView* FindCellView(const Engine::RaycastResult& hit);

// The board's cell whose view was hit; null when no cell view was hit or
// its id is not on `board` (a view left over from an earlier board).
Gameplay::BoardCellPtr FindCell(const Engine::RaycastResult& hit, const Gameplay::IBoardInfo& board);

} // namespace BoardHit
} // namespace Corvane::Tallyrun::GameUi
