/*
 * Resolves a raycast hit in two steps, first to the cell view and then, through that view's id, to
 * the board's own cell.
 */
#include "game_ui/board/input/BoardHit.h"

#include "board/model/IBoardInfo.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "game_ui/board/cells/CellView.h"

namespace Corvane::Tallyrun::GameUi::BoardHit {

CellView* FindCellView(const Engine::RaycastResult& hit) {
    // A hit without a live object ends here, before the component search.
    const Engine::GameObject* object = hit.gameObject.Get();
    return object ? object->GetComponentInParent<CellView>() : nullptr;
}

Gameplay::BoardCellPtr FindCell(const Engine::RaycastResult& hit, const Gameplay::IBoardInfo& board) {
    const CellView* view = FindCellView(hit);
    return view ? board.FindCell(Gameplay::CellId(view->ID())) : nullptr;
}

} // namespace Corvane::Tallyrun::GameUi::BoardHit
