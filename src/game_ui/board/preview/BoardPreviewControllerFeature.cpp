/*
 * Keeps a row of preview cells behind the board's last cell, one for each open cell, and updates
 * it from game events. The board model arrives with the init signal; board initialisation and the
 * end of an add animation rebuild the list, while matches and removed rows shift the previews
 * already there. A preview's index in `_previews` is its slot, so creation order and deletion
 * order both matter. Views are borrowed from the factory and must be released to it before their
 * preview is dropped. Input is locked through the shared locker with this object as the key, and a
 * delayed call unlocks it.
 */
#include "game_ui/board/preview/BoardPreviewControllerFeature.h"

#include "board/model/IBoardInfo.h"
#include "engine/GameObject.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/copies/CellPreviewController.h"
#include "game_ui/board/style/IBoardStyleProvider.h"
#include "game_ui/board/view/ICellViewFactory.h"
#include "records/api/IGameModelManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameUiLocker.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "ui/runtime/IUpdateProvider.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

using Gameplay::CellId;

namespace {
constexpr float MarginBetweenCells = 1;
}

BoardPreviewControllerFeature::BoardPreviewControllerFeature(Services services)
    : _services(std::move(services)) {
    // Taken from the member, not from the parameter, which has already been moved from.
    auto& signals = *_services.Receiver;
    auto& events = *_services.GameEvents;
    _subscriptions.push_back(events.SubscribeGameExit([this] { DisconnectEvents(); }));
    // Only stores the board. Previews are built by the later board-initialised signal, which
    // without a board does no more than clear the list.
    _subscriptions.push_back(signals.SubscribeInitModel(
        [this](std::shared_ptr<Gameplay::IBoardInfo> board) { _board = std::move(board); }));
    _subscriptions.push_back(signals.SubscribeAddCellsAnimationShown(
        [this](Gameplay::CellsAddedEventData data) { OnAddCellsAnimationShown(data); }));
    _subscriptions.push_back(signals.SubscribeRowsRemovedAnimationShown(
        [this](Gameplay::RowsRemovedData data) { OnRowsRemovedAnimationShown(data); }));
    _subscriptions.push_back(signals.SubscribeBoardInitialized([this] { OnBoardInitialized(); }));
    _subscriptions.push_back(
        events.SubscribeCellsAdded([this](Core::Tasks::CancellationToken, Gameplay::CellsAddedEventData) {
            // The work is done at once and a completed task is returned, so the event's sender has
            // nothing to wait for; the handler for matches does the same.
            OnCellsAdded();
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(
        events.SubscribeMatch([this](Core::Tasks::CancellationToken, Gameplay::MatchEventData data) {
            OnMatch(data);
            return Core::Tasks::CompletedTask();
        }));
}

BoardPreviewControllerFeature::~BoardPreviewControllerFeature() {
    // The handlers capture `this`, so they are dropped first; after that nothing can add a preview
    // while the views are being released.
    DisconnectEvents();
    DestroyAllCells();
}

// Ends the event handling only. Previews already shown keep their views until the destructor
// releases them.
void BoardPreviewControllerFeature::DisconnectEvents() {
    _subscriptions.clear();
}

// A linear search by the id of the source cell, not by the id under which the preview's own view
// was made.
std::optional<std::size_t> BoardPreviewControllerFeature::SlotOf(CellId id) const {
    for (std::size_t i = 0; i < _previews.size(); ++i) {
        if (_previews[i]->ConnectedID() == id) {
            return i;
        }
    }
    return std::nullopt;
}

// Turns a running index into row and column: with a width of 9, slot 32 is row 3, column 5. The
// width is held to at least 1 to keep the division valid, and 9 stands in while there is no board.
Gameplay::CellPos BoardPreviewControllerFeature::SlotPos(int slot) const {
    const int width = _board ? std::max(1, _board->Width()) : 9;
    return {slot / width, slot % width};
}

// May return null, when the board no longer knows the cell. A newly made preview goes to the end
// of the list, so callers that build the whole row must ask for cells in reading order.
CellPreviewController* BoardPreviewControllerFeature::GetPreviewCellView(CellId id) {
    if (const auto slot = SlotOf(id)) {
        return _previews[*slot].get();
    }
    return CreatePreviewCellView(id);
}

// Needs `_board` to be set; both callers of the lookup above check it first.
CellPreviewController* BoardPreviewControllerFeature::CreatePreviewCellView(CellId id) {
    const Gameplay::BoardCellPtr cell = _board->FindCell(id);
    if (!cell) {
        return nullptr;
    }
    // The id and slot that an add copying the open cells in reading order
    // gives the matching new cell.
    const int made = static_cast<int>(_previews.size());
    CellView* view = _services.Factory->GetOrCreateView(
        CellId(_board->NextCellId().Value + static_cast<std::uint32_t>(made)), false);
    const float size = _services.CellSize();
    view->SetRectSize(size);
    auto preview = std::make_unique<CellPreviewController>(view, cell->Number(), id, MarginBetweenCells);
    const auto styles = _services.Styles();
    // `Cells()` counts closed cells too, since they still occupy places on the board. The style is
    // that of the next generation, or null when there is no style provider.
    preview->Initialize(SlotPos(static_cast<int>(_board->Cells().size()) + made), size,
                        styles ? styles->GetCellStyle({cell->Number(), _board->Generation() + 1}) : nullptr);
    _previews.push_back(std::move(preview));
    return _previews.back().get();
}

void BoardPreviewControllerFeature::DestroyAllCells() {
    for (const auto& preview : _previews) {
        if (preview->View()) {
            _services.Factory->ReleaseView(preview->View(), true);
        }
    }
    _previews.clear();
}

// Erasing moves every later preview down one index, so slots found earlier are stale for anything
// behind this one.
void BoardPreviewControllerFeature::DeleteAt(std::size_t slot) {
    if (CellView* view = _previews[slot]->View()) {
        _services.Factory->ReleaseView(view, true);
    }
    _previews.erase(_previews.begin() + static_cast<std::ptrdiff_t>(slot));
}

void BoardPreviewControllerFeature::MoveLeft(CellPreviewController& preview, int distance) {
    ICellViewFactory* factory = _services.Factory;
    const CellId id = preview.ConnectedID();
    // The callbacks hold the factory, the board and the id by value and not the preview or this
    // object. Sharing the board keeps it alive for as long as a callback is stored.
    preview.MoveCellLeft(
        distance, [factory](CellView* view) { factory->ReleaseView(view, true); },
        [factory, board = _board, id] {
            return factory->GetOrCreateView(CellId(board->NextCellId().Value + id.Value), false);
        },
        _board ? _board->Width() : 9);
}

void BoardPreviewControllerFeature::UnlockAfter(float seconds) {
    // The delayed call holds the locker weakly and uses `this` only as a key, never dereferencing
    // it, so it can still run after this object is gone.
    const std::weak_ptr<Gameplay::IGameUiLocker> locker = _services.Locker;
    _services.Update->Invoke(seconds, [locker, source = static_cast<const void*>(this)] {
        if (const auto l = locker.lock()) {
            l->Unlock(source);
        }
    });
}

void BoardPreviewControllerFeature::OnBoardInitialized() {
    DestroyAllCells();
    if (!_board) {
        return;
    }
    for (const Gameplay::BoardCellPtr& cell : _board->Cells()) {
        if (!cell->IsClosed()) {
            // The list was just emptied, so each call creates a preview, and reading order becomes
            // slot order.
            GetPreviewCellView(CellId(cell->Id()));
        }
    }
    _services.UpdatePreviewSize(static_cast<int>(_previews.size()));
}

void BoardPreviewControllerFeature::OnMatch(const Gameplay::MatchEventData& data) {
    const auto& a = data.MatchInfo.CellA();
    const auto& b = data.MatchInfo.CellB();
    // A match may lack either cell, and a cell may have no preview; both cases end up as an empty
    // slot.
    const std::optional<std::size_t> slotA = a ? SlotOf(CellId(a->Id())) : std::nullopt;
    const std::optional<std::size_t> slotB = b ? SlotOf(CellId(b->Id())) : std::nullopt;
    if (!slotA && !slotB) {
        return;
    }
    // One preview is affected: either only one cell has one, or both name the same cell, which
    // must not be deleted twice.
    if (!slotA || !slotB || *slotA == *slotB) {
        const std::size_t slot = slotA ? *slotA : *slotB;
        DeleteAt(slot);
        for (std::size_t i = slot; i < _previews.size(); ++i) {
            MoveLeft(*_previews[i], 1);
        }
        return;
    }
    const std::size_t smaller = std::min(*slotA, *slotB);
    const std::size_t larger = std::max(*slotA, *slotB);
    // The larger index goes first, because erasing the smaller one would shift it.
    DeleteAt(larger);
    DeleteAt(smaller);
    // After both deletions, the previews that stood between the two now
    // start at `smaller`; those after the larger one start at larger - 1.
    for (std::size_t i = smaller; i < _previews.size(); ++i) {
        // Example: from slots 0 to 4 with 1 and 3 matched, old 2 is now at index 1 and moves by 1,
        // while old 4 is at index 2 (larger - 1) and moves by 2.
        MoveLeft(*_previews[i], i < larger - 1 ? 1 : 2);
    }
}

// Hides the previews while the real cells are being added in their place. They are not released
// here; the handler for the finished add animation rebuilds them.
void BoardPreviewControllerFeature::OnCellsAdded() {
    _services.Locker->Lock(this);
    for (const auto& preview : _previews) {
        if (CellView* view = preview->View()) {
            view->gameObject()->SetActive(false);
        }
    }
}

void BoardPreviewControllerFeature::OnAddCellsAnimationShown(const Gameplay::CellsAddedEventData& data) {
    DestroyAllCells();
    _services.Locker->Lock(this);
    if (!_board) {
        return;
    }
    const int cellsCount = static_cast<int>(_board->Cells().size());
    int i = 0;
    for (const Gameplay::BoardCellPtr& cell : _board->Cells()) {
        if (cell->IsClosed()) {
            continue;
        }
        CellPreviewController* preview = GetPreviewCellView(CellId(cell->Id()));
        if (!preview) {
            continue;
        }
        if (data.OldCells) {
            // Delays are spread over the count of all cells while `i` counts open ones, so the
            // last start comes at 0.85 s at the latest and a 0.15 s flight ends within the 1 s
            // lock. With 18 cells, 10 of them open, the last delay is 9 * 0.85 / 17 = 0.45 s.
            // Fewer than two cells would divide by zero.
            const float delay = cellsCount < 2 ? 0
                                               : static_cast<float>(i) * AppearDelayTotalTime /
                                                     static_cast<float>(cellsCount - 1);
            preview->Appearing(_services.FindCellView(CellId(cell->Id())), delay);
        } else {
            preview->Appearing(0);
        }
        ++i;
    }
    UnlockAfter(data.OldCells ? AppearAnimationTotalTime : FieldClearUnlockTime);
    _services.UpdatePreviewSize(static_cast<int>(_previews.size()));
}

void BoardPreviewControllerFeature::OnRowsRemovedAnimationShown(const Gameplay::RowsRemovedData& data) {
    if (_services.GameModel->GameType() != Gameplay::GameType::Tutorial) {
        _services.Locker->Lock(this);
    }
    const int removed = static_cast<int>(data.RemovedCells.size());
    const int width = _board ? _board->Width() : 9;
    // Fewer removed cells than a full row shift the previews along their row, for example 4 places
    // left. From a full row on, each is put at once at its slot counted from the cell views now
    // present: with 27 views and a width of 9, the first lands at row 3, column 0.
    if (removed < width) {
        for (const auto& preview : _previews) {
            MoveLeft(*preview, removed);
        }
    } else {
        const int views = _services.CellViewsCount();
        for (std::size_t i = 0; i < _previews.size(); ++i) {
            _previews[i]->MoveUpInstantly(SlotPos(views + static_cast<int>(i)));
        }
    }
    _services.UpdatePreviewSize(static_cast<int>(_previews.size()));
    UnlockAfter(RowsRemovedUnlockTime);
}

} // namespace Corvane::Tallyrun::GameUi
