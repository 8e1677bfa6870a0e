/*
 * Keeps a map from cell id to controller and turns board events into calls on those controllers.
 * Views come from the factory and go back to it, while the controllers live in the map.
 * CreateViews fills the map and sets the cell side that later additions reuse, so it has to run
 * before Appear or GetOrCreateCellView adds cells. Calls that name one cell mostly go through
 * Controller, which throws for an unknown id; calls for the whole board walk Entries, which is
 * empty until the map exists. Appear and Scan also answer durations, by which the caller can time
 * what follows.
 */
#include "game_ui/board/view/BoardView.h"

#include "base/Exceptions.h"
#include "economy/api/IRemoteBoolParams.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/style/IBoardStyleProvider.h"
#include "game_ui/board/view/ICellViewFactory.h"
#include "records/api/IGameModelManager.h"
#include "session/api/GameEventData.h"
#include "ui/helpers/IViewPool.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

using Gameplay::CellId;

namespace {
constexpr float MarginBetweenCells = 1.0f;
constexpr const char* FastAddAnimationKey = "fast_add_animation_enabled";

// Column becomes x and row becomes y, in whole cells and not in pixels: row 2, column 5 gives (5,
// 2).
Engine::Vector2 Slot(Gameplay::CellPos pos) {
    return {static_cast<float>(pos.Col), static_cast<float>(pos.Row)};
}
} // namespace

BoardView::BoardView(std::shared_ptr<ICellViewFactory> factory,
                     IBoardStyleProviderCreator& styleProviderCreator,
                     const ScreenImprovementsWrapper& screenImprovements,
                     std::shared_ptr<const Economy::IRemoteBoolParams> remoteParams,
                     std::shared_ptr<const Data::IGameModelManager> gameModelManager)
    : _style(styleProviderCreator.GetBoardStyleProvider()),
      _useNewAddAnimation(screenImprovements.UseNewAddAnimation()), _cellViewFactory(std::move(factory)),
      _useColoredMatchAnimation(screenImprovements.UseColoredMatchAnimation()),
      _extendedParamsProvider(std::move(remoteParams)), _gameModelManager(std::move(gameModelManager)) {
    if (!_cellViewFactory) {
        throw Base::ArgumentNullException("cellViewFactory");
    }
    if (!_style) {
        throw Base::ArgumentNullException("style");
    }
}

BoardView::~BoardView() = default;

// Lookups.

bool BoardView::ContainsView(CellId id) const {
    return _views && _views->contains(id);
}

std::int32_t BoardView::ViewsCount() const {
    return _views ? static_cast<std::int32_t>(_views->size()) : 0;
}

CellController* BoardView::GetCellView(CellId id) const {
    if (!_views) {
        return nullptr;
    }
    const auto found = _views->find(id);
    return found == _views->end() ? nullptr : found->second.get();
}

Engine::Transform* BoardView::FindCellView(CellId id) const {
    const CellController* controller = GetCellView(id);
    return controller && controller->View() ? controller->View()->RectTransform : nullptr;
}

Engine::Transform* BoardView::LastCellView() const {
    return _views && !_views->empty() ? FindCellView(GetLastCellId()) : nullptr;
}

// Visits in the map's unspecified order, not in reading order. `visit` must not add or remove
// cells, since that can invalidate the iterator the loop stands on.
void BoardView::ForEachCell(const std::function<void(CellId)>& visit) const {
    if (_views) {
        for (const auto& entry : *_views) {
            visit(entry.first);
        }
    }
}

void BoardView::SetTouchable(CellId id, bool touchable) {
    const CellController* controller = GetCellView(id);
    if (controller && controller->View() && controller->View()->Raycast) {
        controller->View()->Raycast->SetRaycastTarget(touchable);
    }
}

CellController& BoardView::Controller(CellId id) const {
    CellController* controller = GetCellView(id);
    if (!controller) {
        throw Base::ArgumentException("The cell " + id.ToString() + " has no view.", "id");
    }
    return *controller;
}

std::optional<CellId> BoardView::FindCell(const CellController* controller) const {
    if (_views) {
        for (const auto& [id, candidate] : *_views) {
            if (candidate.get() == controller) {
                return id;
            }
        }
    }
    return std::nullopt;
}

CellId BoardView::GetLastCellId() const {
    if (!_views || _views->empty()) {
        throw Base::InvalidOperationException("The board has no cell views.");
    }
    // The last cell is the one with the highest id, wherever it stands on the board: ids 3, 11 and
    // 7 give 11. The map has no order, so every entry is compared.
    std::uint32_t last = 0;
    for (const auto& entry : *_views) {
        last = std::max(last, entry.first.Value);
    }
    return last;
}

Engine::Vector3 BoardView::GetLastCellPos() const {
    return Controller(GetLastCellId()).View()->RectTransform->position();
}

void BoardView::SetCellView(CellId id, std::shared_ptr<CellController> controller) {
    // Makes the map when no CreateViews has run yet, so a single cell can be added to a fresh
    // board. An id already present gets its controller replaced.
    if (!_views) {
        _views.emplace();
    }
    (*_views)[id] = std::move(controller);
}

// Building and removing.

std::shared_ptr<CellController>
BoardView::CreateController(CellView* view, const Gameplay::BoardCellPtr& cell, Gameplay::CellPos pos) {
    auto controller = std::make_shared<CellController>(view, MarginBetweenCells);
    CellController::Data data;
    data.CellData = cell;
    // The getter uses this board, so the controller may call it only while the board is alive. The
    // release below holds the factory weakly instead: it does not keep the factory alive and does
    // nothing once it is gone.
    data.GetCellView = [this] { return GetDefaultCellView(); };
    data.ReleaseCellView = [factory = std::weak_ptr<ICellViewFactory>(_cellViewFactory)](CellView* spare) {
        if (auto live = factory.lock()) {
            live->ReleaseView(spare, false);
        }
    };
    // With the coloured animation on, the board itself takes bursts from the new pool in
    // PlayCellMatchLineAnimation, so the controller is given no match overlay pool.
    if (!_useColoredMatchAnimation) {
        data.MatchAnimationOverlayPool = _cellViewFactory->CellViewMatchAnimationOverlayPool();
    }
    data.SelectAnimationOverlayPool = _cellViewFactory->CellViewSelectAnimationOverlayPool();
    data.HintWaveAnimationOverlayPool = _cellViewFactory->CellViewHintWaveAnimationOverlayPool();
    // GetOrCreateCellView may pass null cell data, and such a cell gets the base style, having no
    // number or generation to choose one by.
    auto style = cell ? _style->GetCellStyle({cell->Number(), cell->Generation()}) : _style->Base();
    controller->Initialize(std::move(data), pos, _cellViewSize, std::move(style));
    return controller;
}

void BoardView::CreateViews(const std::vector<Gameplay::CellAndPos>& cells, float cellViewSize) {
    // Stored before the loop because CreateController reads it for each cell. The old views go
    // back before new ones are asked for, so the pooling factory can hand them out again.
    _cellViewSize = cellViewSize;
    DestroyAllCells();
    _views.emplace();
    _views->reserve(cells.size());
    for (const auto& [cell, pos] : cells) {
        if (!cell) {
            throw Base::ArgumentNullException("cells");
        }
        CellView* view = _cellViewFactory->GetOrCreateView(cell->Id(), false);
        (*_views)[cell->Id()] = CreateController(view, cell, pos);
    }
}

CellController& BoardView::GetOrCreateCellView(CellId id, Gameplay::CellPos pos,
                                               Gameplay::BoardCellPtr data) {
    // An existing controller is returned as it is: `pos` and `data` are ignored, so a caller that
    // wants the cell moved has to call SetPosition.
    if (CellController* existing = GetCellView(id)) {
        return *existing;
    }
    const bool tutorial = _gameModelManager && _gameModelManager->GameType() == Gameplay::GameType::Tutorial;
    CellView* view = _cellViewFactory->GetOrCreateView(id, !tutorial);
    auto controller = CreateController(view, data, pos);
    CellController& made = *controller;
    SetCellView(id, std::move(controller));
    return made;
}

void BoardView::RemoveCellView(CellId id) {
    CellController& controller = Controller(id);
    // The view is released before the erase, since erasing may destroy the controller that
    // `controller` refers to.
    _cellViewFactory->ReleaseView(controller.View(), false);
    _views->erase(id);
}

void BoardView::DestroyAllCells() {
    if (!_views) {
        return;
    }
    for (const auto& entry : *_views) {
        _cellViewFactory->ReleaseView(entry.second->View(), false);
    }
    _views->clear();
}

CellView* BoardView::GetDefaultCellView() {
    // The view stays out of the map, so lookups, counts and whole-board calls do not include it.
    // It is given the current cell side here because no controller has been initialized with it
    // yet.
    CellView* view = _cellViewFactory->GetOrCreateView(0, false);
    view->SetRectSize(_cellViewSize);
    return view;
}

// Forwarding.

const BoardView::ViewMap& BoardView::Entries() const {
    // One shared empty map lets the whole-board calls loop without a null check, and being static
    // it outlives the returned reference.
    static const ViewMap none;
    return _views ? *_views : none;
}

void BoardView::Select(CellId id) {
    Controller(id).Select(false, 0);
}
void BoardView::ChangeSelectColor(CellId id, bool isMatchable) {
    Controller(id).ChangeSelectColor(isMatchable);
}
void BoardView::DragStart(CellId id) {
    Controller(id).DragStart();
}
void BoardView::UnselectAnimated(CellId id) {
    Controller(id).UnselectAnimated();
}
void BoardView::Drag(CellId id, bool isNeighbours) {
    Controller(id).Drag(isNeighbours, false, 0);
}
void BoardView::Undrag(CellId id) {
    Controller(id).Undrag();
}
void BoardView::UndragAll() {
    for (const auto& entry : Entries()) {
        entry.second->Undrag();
    }
}
void BoardView::UnselectAll(bool forcedTime) {
    for (const auto& entry : Entries()) {
        entry.second->UnselectAndUndrag(forcedTime, false, 0);
    }
}
void BoardView::HighlightViaHint(CellId id, bool skipAnimation) {
    Controller(id).HighlightViaHint(true, skipAnimation, 0);
}
void BoardView::DeHighlightViaHint(CellController& controller, bool skipAnimation) {
    controller.HighlightViaHint(false, skipAnimation, 0);
}
void BoardView::HintUnhighlightAll() {
    for (const auto& entry : Entries()) {
        entry.second->HighlightViaHint(false, false, 0);
    }
}
void BoardView::IdleHint(CellId id) {
    Controller(id).IdleHint();
}
void BoardView::CancelIdleHint(CellId id) {
    Controller(id).CancelIdleHint();
}
// The closing and destroying calls leave the entry in the map, so the id still counts in
// ViewsCount and GetLastCellId until RemoveCellView or DestroyAllCells takes it out.
void BoardView::CloseCellView(CellId id, bool withHammer) {
    Controller(id).Close(false, 0, withHammer);
}
void BoardView::CloseCellViewAnimated(CellId id) {
    Controller(id).CloseNew(false, 0);
}
void BoardView::OnRemoveNumberBonusAnimation(const std::vector<CellId>& ids,
                                             const std::function<void()>& onComplete) {
    for (const CellId id : ids) {
        Controller(id).CloseWithRemoveNumberBonus(false, 0, onComplete);
    }
}
void BoardView::DestroyCell(CellId id, float animDelay) {
    Controller(id).Destroying(false, animDelay);
}
void BoardView::SetPosition(CellId id, Gameplay::CellPos pos) {
    Controller(id).SetPosition(Slot(pos));
}
void BoardView::AnimatePositionForCollapse(CellId id, Gameplay::CellPos pos, float time, Engine::Ease ease) {
    Controller(id).AnimatePositionForCollapse(Slot(pos), time, ease);
}
void BoardView::AnimatePositionForShuffle(CellId id, Gameplay::CellPos pos, float time, Engine::Ease ease,
                                          bool disableBackground) {
    Controller(id).AnimatePositionForShuffle(Slot(pos), time, ease, disableBackground);
    throw Base::NotImplementedException("The shuffle animation is not finished.");
}
void BoardView::AnimateShake(CellId id, float duration) {
    Controller(id).AnimateShake(duration);
}
void BoardView::ResetStateStyleAll() {
    for (const auto& entry : Entries()) {
        entry.second->ResetStateStyle(true);
    }
}

// Animations with their own timing.

float BoardView::Appear(const NewCellAppearInfo& info, Gameplay::BoardCellPtr data) {
    const Gameplay::CellPos pos{.Row = info.CellPos.Row, .Col = info.CellPos.Col};
    CellController& controller = GetOrCreateCellView(info.Id, pos, std::move(data));
    controller.ResetState(true, 0);
    if (_extendedParamsProvider && _extendedParamsProvider->GetBoolValue(FastAddAnimationKey, false)) {
        controller.AppearFast();
        return 0.4f;
    }
    if (_useNewAddAnimation && info.From) {
        // Spreads the starts evenly over 0.7 seconds: of 8 cells, index 0 starts at 0, index 3 at
        // 0.3 and index 7 at 0.7. A single cell starts at once, which also avoids dividing by
        // zero. The time answered below is the fixed total, not this delay.
        const float delay = info.TotalCells >= 2 ? static_cast<float>(info.Idx) * 0.7f /
                                                       static_cast<float>(info.TotalCells - 1)
                                                 : 0.0f;
        controller.AppearingNewAnimation(GetCellView(*info.From), delay);
        return NewAppearAnimationTotalTime;
    }
    // Cells appear column by column, whatever their row: column 0 waits 0.45 seconds and column 8
    // waits 0.85. The delay is part of the time answered.
    const float delay = 0.45f + 0.05f * static_cast<float>(pos.Col);
    controller.Appearing(false, delay);
    return delay + CellController::AppearingOldInDuration + CellController::AppearingOldOutDuration;
}

float BoardView::Scan(const Gameplay::CellsAddedEventData& cellsAddedData, float maxTime) {
    if (!cellsAddedData.OldCells) {
        return maxTime;
    }
    for (const auto& [cell, pos] : *cellsAddedData.OldCells) {
        CellController& controller = Controller(cell ? CellId(cell->Id()) : CellId::Invalid());
        float time = 0;
        // The new scan gets no delay and counts as 0.6 seconds for each cell. The old one runs as
        // a wave by column, so column 4 starts 0.2 seconds in, and that delay is added to the
        // lengths of its two phases.
        if (_useNewAddAnimation) {
            controller.ScanningNew();
            time = 0.6f;
        } else {
            const float delay = 0.05f * static_cast<float>(pos.Col);
            controller.Scanning(false, delay);
            time = delay + CellController::ScanOldInDuration + CellController::ScanOldOutDuration;
        }
        maxTime = std::max(maxTime, time);
    }
    return maxTime;
}

void BoardView::PlayCellMatchLineAnimation(CellId a, CellId b, Gameplay::MatchType matchType) {
    // Both cells are looked up before anything is played, so a missing view throws without leaving
    // half an effect.
    CellController& first = Controller(a);
    CellController& second = Controller(b);
    Engine::Color color = CellViewMatchAnimationOverlayNew::GetDefaultMatchAnimationColor();
    if (_useColoredMatchAnimation) {
        const auto& pool = _cellViewFactory->CellViewMatchAnimationOverlayPoolNew();
        const auto burst = [&pool, matchType](CellController& cell, bool isFirst) {
            CellViewMatchAnimationOverlayNew* overlay = pool->GetOrCreateView(false);
            // The callback copies the pool handle, because it may run after this method and its
            // local references are gone.
            overlay->Animate(matchType, cell.View(), isFirst, [pool](CellViewMatchAnimationOverlayNew* done) {
                pool->ReleaseView(done, false);
            });
        };
        burst(first, a.Value < b.Value);
        burst(second, b.Value < a.Value);
        color = CellViewMatchAnimationOverlayNew::GetMatchAnimationColor(matchType);
    }
    const auto& lines = _cellViewFactory->CellViewMatchAnimationLinePool();
    const auto play = [&lines, color](CellController* from, CellController* to) {
        CellViewMatchAnimationLine* line = lines->GetOrCreateView(false);
        line->Animate(from ? from->View()->RectTransform : nullptr, to ? to->View()->RectTransform : nullptr,
                      color, [lines, line] { lines->ReleaseView(line, false); });
    };
    // A row-to-row match gets two lines, each with one end left null: for ids 12 and 7, one starts
    // at cell 7 and the other ends at cell 12. The order follows the ids, not the arguments, so
    // swapping `a` and `b` plays the same lines.
    if (matchType == Gameplay::MatchType::RowToRow) {
        CellController* smaller = a.Value < b.Value ? &first : &second;
        CellController* larger = a.Value < b.Value ? &second : &first;
        play(smaller, nullptr);
        play(nullptr, larger);
    } else {
        play(&first, &second);
    }
}

} // namespace Corvane::Tallyrun::GameUi
