/*
 * Runs a pointer gesture as a small state machine: a press stores the start cell and sets the
 * touch type to Clicking, the begin of a drag turns that into Dragging or Scrolling, and the
 * release sends the closing signal and resets the state. The handlers share _dragFrom, _dragLatest
 * and the touch type, which is held through a shared pointer. Each handler that needs the board
 * fetches the model again and copes with a null one.
 */
#include "game_ui/board/input/BoardViewInputDraggingSelect.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "engine/EventSystem.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/input/BoardHit.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "records/api/IGameModelManager.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/TouchTypeInfo.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

using Gameplay::CellId;

namespace {

// An id that the board does not hold counts as not open, the same as a closed cell.
bool IsOpenCell(const Gameplay::BoardModel& model, CellId id) {
    const Gameplay::BoardCellPtr cell = model.FindCell(id);
    return cell && !cell->IsClosed();
}

} // namespace

BoardViewInputDraggingSelect::BoardViewInputDraggingSelect(
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> signalsToGameplaySender,
    BoardScrollController& scrollController, InputProvider& inputProvider,
    std::shared_ptr<const Data::IGameModelManager> gameModelManager,
    std::shared_ptr<TouchTypeInfo> touchTypeInfo)
    : _signalsToGameplaySender(std::move(signalsToGameplaySender)), _scrollController(scrollController),
      _inputProvider(inputProvider), _gameModelManager(std::move(gameModelManager)),
      _touchTypeInfo(std::move(touchTypeInfo)) {
    if (!_signalsToGameplaySender) {
        throw Base::ArgumentNullException("signalsToGameplaySender");
    }
    if (!_gameModelManager) {
        throw Base::ArgumentNullException("gameModelManager");
    }
    if (!_touchTypeInfo) {
        throw Base::ArgumentNullException("touchTypeInfo");
    }
}

void BoardViewInputDraggingSelect::Subscribe() {
    _down =
        _inputProvider.OnPointerDown().Subscribe([this](Engine::PointerEventData& e) { OnPointerDown(e); });
    _drag = _inputProvider.OnPointerDrag().Subscribe([this](Engine::PointerEventData& e) { OnDrag(e); });
    _up = _inputProvider.OnPointerUp().Subscribe([this](Engine::PointerEventData& e) { OnPointerUp(e); });
    _beginDrag = _inputProvider.OnPointerBeginDrag().Subscribe(
        [this](Engine::PointerEventData& e) { OnBeginDrag(e); });
}

void BoardViewInputDraggingSelect::Unsubscribe() {
    _down.Reset();
    _drag.Reset();
    _up.Reset();
    _beginDrag.Reset();
}

void BoardViewInputDraggingSelect::OnPointerDown(Engine::PointerEventData& e) {
    const auto model = _gameModelManager->Model();
    const Gameplay::BoardCellPtr cell = model ? BoardHit::FindCell(e.pointerPressRaycast, *model) : nullptr;
    // A press that hits no cell stores nothing, so _dragFrom stays Invalid after a finished
    // gesture and OnPointerUp ignores the release.
    if (!cell) {
        return;
    }
    // Closed cells are stored as well: a tap on one still sends its click, and OnBeginDrag needs
    // it to choose scrolling.
    _dragFrom = CellId(cell->Id());
    _touchTypeInfo->Type = TouchType::Clicking;
}

void BoardViewInputDraggingSelect::OnBeginDrag(Engine::PointerEventData&) {
    const auto model = _gameModelManager->Model();
    const Gameplay::BoardCellPtr from = model ? model->FindCell(_dragFrom) : nullptr;
    if (!from) {
        return;
    }
    if (from->IsClosed()) {
        SetVerticalScrolling(true);
        _touchTypeInfo->Type = TouchType::Scrolling;
        return;
    }
    SetVerticalScrolling(false);
    if (Engine::ScrollRect* scroll = _scrollController.ScrollRect()) {
        scroll->StopMovement();
    }
    // The old selection goes before the new drag starts; in the reverse order the unselect would
    // follow the start signal and could undo it.
    _signalsToGameplaySender->SendUnselectCells(Gameplay::UnselectReason::Drag);
    _signalsToGameplaySender->SendCellStartDrag(_dragFrom);
    _touchTypeInfo->Type = TouchType::Dragging;
}

void BoardViewInputDraggingSelect::OnDrag(Engine::PointerEventData& e) {
    if (_touchTypeInfo->Type != TouchType::Dragging) {
        return;
    }
    const auto model = _gameModelManager->Model();
    if (!model) {
        return;
    }
    const Gameplay::BoardCellPtr cell = BoardHit::FindCell(e.pointerCurrentRaycast, *model);
    if (!cell) {
        // Off the cells this signal goes out on each drag event, while the undrag is sent at most
        // once, because ReleaseHoverCell forgets the hover cell.
        _signalsToGameplaySender->SendCellSelectDrag(_dragFrom, false);
        ReleaseHoverCell(*model);
        return;
    }
    const CellId id(cell->Id());
    if (id == _dragFrom) {
        ReleaseHoverCell(*model);
        return;
    }
    // Further drag events over the same cell stop here, so its signals and the search between the
    // cells are not repeated.
    if (id == _dragLatest) {
        return;
    }
    if (_dragLatest != CellId::Invalid()) {
        _signalsToGameplaySender->SendCellUndrag(_dragLatest);
    }
    // Stored before the matchable check, so a cell that cannot be matched is also refused once and
    // not again on each event.
    _dragLatest = id;
    if (!model->IsCellMatchable(id)) {
        _signalsToGameplaySender->SendCellSelectDrag(_dragFrom, false);
        return;
    }
    const auto between = model->GetCellsInBetween(_dragFrom, id);
    // Two closed cells in between give true, one closed and one open give false, and an empty
    // range gives true because all_of finds nothing that fails.
    const bool isNeighbours = std::ranges::all_of(between, [](const auto& c) { return c->IsClosed(); });
    _signalsToGameplaySender->SendCellDrag(id, isNeighbours);
    _signalsToGameplaySender->SendCellSelectDrag(_dragFrom, isNeighbours);
}

void BoardViewInputDraggingSelect::OnPointerUp(Engine::PointerEventData& e) {
    if (_dragFrom == CellId::Invalid()) {
        return;
    }
    switch (_touchTypeInfo->Type) {
    case TouchType::Dragging: {
        const auto model = _gameModelManager->Model();
        // The target is looked up again at the release and not taken from _dragLatest, so letting
        // go over the start cell sends a click for that cell if it is open.
        const Gameplay::BoardCellPtr cell =
            model ? BoardHit::FindCell(e.pointerCurrentRaycast, *model) : nullptr;
        if (cell && !cell->IsClosed()) {
            _signalsToGameplaySender->SendCellClick(CellId(cell->Id()));
        } else {
            _signalsToGameplaySender->SendUnselectCells(Gameplay::UnselectReason::Drag);
        }
        break;
    }
    case TouchType::Clicking:
        _signalsToGameplaySender->SendCellClick(_dragFrom);
        break;
    // A finished scroll sends no signal but still needs the reset below.
    case TouchType::None:
    case TouchType::Scrolling:
        break;
    }
    // The reset has to follow the switch, which reads both the touch type and _dragFrom.
    _dragFrom = CellId::Invalid();
    _dragLatest = CellId::Invalid();
    _touchTypeInfo->Type = TouchType::None;
    SetVerticalScrolling(true);
}

void BoardViewInputDraggingSelect::ReleaseHoverCell(const Gameplay::BoardModel& model) {
    if (_dragLatest == CellId::Invalid()) {
        return;
    }
    if (IsOpenCell(model, _dragLatest)) {
        _signalsToGameplaySender->SendCellUndrag(_dragLatest);
    }
    _dragLatest = CellId::Invalid();
}

void BoardViewInputDraggingSelect::SetVerticalScrolling(bool on) const {
    if (Engine::ScrollRect* scroll = _scrollController.ScrollRect()) {
        scroll->SetVertical(on);
    }
}

} // namespace Corvane::Tallyrun::GameUi
