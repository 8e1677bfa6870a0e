/*
 * Sends a cell click at the moment of the press, going from the hit view's id through the lookup
 * to its controller. It keeps no gesture state and does not wait for the release, so a press that
 * turns into a drag has already sent its click.
 */
#include "game_ui/board/input/BoardViewInputSimpleSelect.h"

#include "base/Exceptions.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/input/BoardHit.h"
#include "game_ui/board/input/InputProvider.h"
#include "session/api/ISignalsToGameplaySender.h"

namespace Corvane::Tallyrun::GameUi {

BoardViewInputSimpleSelect::BoardViewInputSimpleSelect(
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplaySender, InputProvider& inputProvider,
    CellViewLookup getView)
    : _signalsToGameplaySender(std::move(signalsToGameplaySender)), _inputProvider(inputProvider),
      _getView(std::move(getView)) {
    if (!_signalsToGameplaySender) {
        throw Base::ArgumentNullException("signalsToGameplaySender");
    }
    // Calling an empty std::function throws, so it is refused here and not at the first press on a
    // cell.
    if (!_getView) {
        throw Base::ArgumentNullException("getView");
    }
}

void BoardViewInputSimpleSelect::Subscribe() {
    _down = _inputProvider.OnPointerDown().Subscribe([this](Engine::PointerEventData& e) {
        const CellView* view = BoardHit::FindCellView(e.pointerPressRaycast);
        if (!view) {
            return;
        }
        const CellController* cell = _getView(Gameplay::CellId(view->ID()));
        // A view without a controller and a pattern cell both ignore the press.
        if (cell && !cell->IsPattern()) {
            _signalsToGameplaySender->SendCellClick(Gameplay::CellId(view->ID()));
        }
    });
}

void BoardViewInputSimpleSelect::Unsubscribe() {
    _down.Reset();
}

} // namespace Corvane::Tallyrun::GameUi
