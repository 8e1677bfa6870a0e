/*
 * Turns the game's signals and events into work on the board view. Init takes over the scene parts
 * and subscribes; InitModel then supplies the board that most later work reads. Added, matched,
 * removed and collapsed cells are handled by static coroutines that own a reference to the
 * controller while they wait. They meet through two members: a counter of running row removals and
 * a flag for a running addition, both polled by the WaitFor methods. Destroyed ends the
 * subscriptions, but not a reaction already under way.
 */
#include "game_ui/board/controller/BoardViewController.h"

#include "base/EnumNames.h"
#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "board/model/CellsCounter.h"
#include "core/async/GamehostTask.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/board/style/IBoardStyleProvider.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "records/api/IGameModelManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/NewCellAppearInfo.h"
#include "session/api/NoChooseBonus.h"
#include "ui/helpers/TextureHelper.h"
#include "ui/runtime/SceneHelper.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::GameUi {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using Gameplay::CellId;
namespace Delay = Utils::GamehostTask;

namespace {

// Returns the value so that the constructor can check and store the view in one expression; for
// the services the result is dropped and just the check counts.
template <typename T> T Required(T value, const char* name) {
    if (!value) {
        throw Base::ArgumentNullException(name);
    }
    return value;
}

// Lowers the rows-removed counter however the reaction ends: completed,
// cancelled, failed, or its coroutine destroyed while it waits.
class LinesRemovingGuard {
public:
    // Keeps the counter's address, so the counter must outlive the guard. In RowsRemoved it does:
    // the guard is a local of the coroutine and is destroyed before the `self` parameter that owns
    // the controller.
    explicit LinesRemovingGuard(int& counter) : _counter(&counter) { ++*_counter; }
    ~LinesRemovingGuard() { Release(); }
    // Clearing the pointer makes a second call harmless: after an early Release takes the counter
    // from 1 to 0, the destructor finds null and does not take it to -1.
    void Release() {
        if (_counter) {
            --*_counter;
            _counter = nullptr;
        }
    }
    LinesRemovingGuard(const LinesRemovingGuard&) = delete;
    LinesRemovingGuard& operator=(const LinesRemovingGuard&) = delete;

private:
    int* _counter;
};

// Without a manager the game counts as the default type, which keeps the bonus path in
// InitModelAsync open.
Gameplay::GameType GameTypeOf(const std::shared_ptr<const Data::IGameModelManager>& manager) {
    return manager ? manager->GameType() : Gameplay::GameType::Default;
}

} // namespace

BoardViewController::BoardViewController(BoardViewControllerViews uiData,
                                         std::shared_ptr<GameUi::BoardView> view,
                                         BoardViewControllerServices services)
    : _uiData(uiData), _services(std::move(services)), _boardView(Required(std::move(view), "view")) {
    Required(_services.SignalsReceiver.get(), "signalsReceiver");
    Required(_services.SignalsSender.get(), "signalsSender");
    Required(_services.GameEvents.get(), "gameEvents");
    Required(_services.ScrollController, "scrollController");
    Required(_services.ExtendedParamsProvider.get(), "extendedParamsProvider");
    Required(_services.StyleProviderCreator.get(), "styleProviderCreator");
    Required(_services.ScreenImprovements.get(), "screenImprovements");
    // With the null object in place, InitModelAsync can call the bonus controller without testing
    // it.
    Base::DefaultTo<Gameplay::ChooseBonus::NoChooseBonus>(_services.ChooseBonusController);
    _style = _services.StyleProviderCreator->GetBoardStyleProvider();
    // Read once: Match, CellsAdded and RowsRemoved all go by this copy, so they agree on the kind
    // of animation for the controller's whole life.
    _useMatchAnimation = _services.ScreenImprovements->UseMatchAnimation();
}

BoardViewController::~BoardViewController() {
    _appearTween.Kill();
}

void BoardViewController::Init(Engine::GameObject* root) {
    _root = root;
    if (_uiData.Canvas) {
        _uiData.Canvas->SetActive(true);
    }
    _isAdditionAnimationActive = false;

    _borders = _uiData.Borders;
    _background = _uiData.Background;
    _grid = _uiData.Grid;
    _customBackground = _uiData.CustomBackground;
    _winWhite = _uiData.WinWhite;
    _winRays = _uiData.WinRays;
    _whiteHider = _uiData.WhiteHider;
    _canvas = _uiData.Canvas;
    _canvasGroup = _uiData.CanvasGroup;
    _scrollContent = _uiData.ScrollContent;

    // Handlers hold the controller weakly: a reaction started before the
    // scene's take-down keeps it alive through its own `self`.
    const std::weak_ptr<BoardViewController> weak = weak_from_this();
    // The weak pointer is empty until a shared_ptr owns the object, so Init cannot run from the
    // constructor. Without this check every handler below would fail to lock and silently do
    // nothing.
    if (weak.expired()) {
        throw Base::InvalidOperationException("BoardViewController must be held in a shared_ptr");
    }
    auto& signals = *_services.SignalsReceiver;
    auto& events = *_services.GameEvents;
    // Makes a handler from a member function: it takes whatever arguments the signal passes, locks
    // the controller for the length of the call and forwards them. Handlers that call the board
    // view, drop an argument or return a task are written out instead.
    auto on = [weak](auto method) {
        return [weak, method](auto&&... args) {
            if (auto self = weak.lock()) {
                ((*self).*method)(std::forward<decltype(args)>(args)...);
            }
        };
    };
    auto& s = _subscriptions;
    s.push_back(signals.SubscribeInitModel(on(&BoardViewController::InitModel)));
    s.push_back(signals.SubscribeHintUnhighlightAll([weak] {
        if (auto self = weak.lock()) {
            self->_boardView->HintUnhighlightAll();
        }
    }));
    s.push_back(signals.SubscribeSelect([weak](CellId id) {
        if (auto self = weak.lock()) {
            self->_boardView->Select(id);
        }
    }));
    s.push_back(signals.SubscribeUnselectAnimated([weak](CellId id) {
        if (auto self = weak.lock()) {
            self->_boardView->UnselectAnimated(id);
        }
    }));
    s.push_back(signals.SubscribeDrag([weak](CellId id, bool isNeighbours) {
        if (auto self = weak.lock()) {
            self->_boardView->Drag(id, isNeighbours);
        }
    }));
    s.push_back(signals.SubscribeDragSelectedChangeColor([weak](CellId id, bool isMatchable) {
        if (auto self = weak.lock()) {
            self->_boardView->ChangeSelectColor(id, isMatchable);
        }
    }));
    s.push_back(signals.SubscribeDragStart([weak](CellId id) {
        if (auto self = weak.lock()) {
            self->_boardView->DragStart(id);
        }
    }));
    s.push_back(signals.SubscribeUndrag([weak](CellId id) {
        if (auto self = weak.lock()) {
            self->_boardView->Undrag(id);
        }
    }));
    // Every reason unselects the same way.
    s.push_back(signals.SubscribeUnselectAll([weak](Gameplay::UnselectReason) {
        if (auto self = weak.lock()) {
            self->_boardView->UnselectAll(false);
        }
    }));
    s.push_back(signals.SubscribeHintHighlight(on(&BoardViewController::HintHighlight)));
    s.push_back(signals.SubscribeAnimateShake(on(&BoardViewController::AnimateShake)));
    s.push_back(signals.SubscribeHideBoard(on(&BoardViewController::HideBoard)));
    s.push_back(signals.SubscribeIdleHint([weak](CellId id) {
        if (auto self = weak.lock(); self && self->HasView(id)) {
            self->_boardView->IdleHint(id);
        }
    }));
    s.push_back(signals.SubscribeCancelIdleHint([weak](CellId id) {
        if (auto self = weak.lock(); self && self->HasView(id)) {
            self->_boardView->CancelIdleHint(id);
        }
    }));
    // The lambda is no coroutine itself. It passes the locked pointer as an argument to a static
    // one, whose frame then keeps the controller alive across its waits; a coroutine lambda would
    // read its captures from the closure, which may be gone after a suspension.
    s.push_back(events.SubscribeRowsRemoved([weak](CancellationToken ct, Gameplay::RowsRemovedData data) {
        auto self = weak.lock();
        return self ? RowsRemoved(self, std::move(ct), std::move(data)) : Task<>();
    }));
    s.push_back(events.SubscribeCellsAdded([weak](CancellationToken ct, Gameplay::CellsAddedEventData data) {
        auto self = weak.lock();
        return self ? CellsAdded(self, std::move(ct), std::move(data)) : Task<>();
    }));
    // The board view has no shuffle move and the game raises no shuffle, so
    // CellsShuffled is not listened to.
    s.push_back(
        events.SubscribeCellsCollapsed([weak](CancellationToken ct, Gameplay::CellsCollapsedEventData data) {
            auto self = weak.lock();
            return self ? CellsCollapsed(self, std::move(ct), std::move(data)) : Task<>();
        }));
    s.push_back(events.SubscribeMatch([weak](CancellationToken ct, Gameplay::MatchEventData data) {
        auto self = weak.lock();
        return self ? Match(self, std::move(ct), std::move(data)) : Task<>();
    }));
    s.push_back(signals.SubscribeRemoveNumberBonusAnimation(
        [weak](std::vector<CellId> ids, std::function<void()> onComplete) {
            if (auto self = weak.lock()) {
                self->_boardView->OnRemoveNumberBonusAnimation(ids, std::move(onComplete));
            }
        }));
    s.push_back(signals.SubscribeScrollToCell(on(&BoardViewController::ScrollToCell)));

    // Must follow the copying of the parts above, since it paints `_borders`, `_grid` and
    // `_customBackground`. No cell is repainted here.
    ResetStyle(false);
}

// Clearing the subscriptions stops new reactions; one that is already waiting holds its own
// reference and runs on. The tweens on the cover and the win images are killed so that none keeps
// writing to objects that are being taken down.
void BoardViewController::Destroyed() {
    FreeGridTexture();
    _appearTween.Kill();
    for (Engine::Object* target :
         {static_cast<Engine::Object*>(_whiteHider), static_cast<Engine::Object*>(_winRays),
          static_cast<Engine::Object*>(_winWhite)}) {
        if (target) {
            Engine::Tweens::KillTarget(target);
        }
    }
    _subscriptions.clear();
}

// Properties and queries.

int BoardViewController::Count() const {
    return _boardView->ViewsCount();
}

Engine::ScrollRect* BoardViewController::ScrollRect() const {
    return _services.ScrollController->ScrollRect();
}

float BoardViewController::CellViewSize() const {
    return _services.ScrollController->CellViewSize();
}

bool BoardViewController::HasView(CellId id) const {
    return _boardView->ContainsView(id);
}

CellController* BoardViewController::GetView(CellId cellId) const {
    return _boardView->GetCellView(cellId);
}

std::optional<CellId> BoardViewController::FindCell(const CellController& cellView) const {
    return _boardView->FindCell(&cellView);
}

// Gives (column, row). `_board` is read without a test, so this is valid only after InitModel has
// set it.
std::pair<int, int> BoardViewController::FindGridPos(CellId cell) const {
    const Gameplay::CellPos pos = _board->FindPos(_board->FindCell(cell));
    return {pos.Col, pos.Row};
}

Engine::Vector3 BoardViewController::GetLastCellPos() const {
    return _boardView->GetLastCellPos();
}

IBoardView* BoardViewController::View() const {
    return _boardView.get();
}

CellId BoardViewController::GetLastCellId() const {
    return _boardView->GetLastCellId();
}

Task<> BoardViewController::WaitForLinesRemove() {
    // The coroutine's `this` owns nothing, so this copy keeps the controller, and with it the
    // polled counter, alive between two yields.
    const std::shared_ptr<BoardViewController> self = shared_from_this();
    while (self->_linesRemoving > 0) {
        co_await Core::Tasks::Yield();
    }
}

Task<> BoardViewController::WaitForCellsAdded() {
    const std::shared_ptr<BoardViewController> self = shared_from_this();
    // The flag is lowered by AfterAddAnimationFinished, which a timed callback calls once the
    // longest appear animation is over.
    while (self->_isAdditionAnimationActive) {
        co_await Core::Tasks::Yield();
    }
}

// Board look.

void BoardViewController::ResetStyle(bool resetCells) {
    const IBoardStyle& style = *_style->Base();
    const Engine::Color borders = style.GetColor(BoardStyleColorKey::BordersColor);
    const Engine::Color grid = style.GetColor(BoardStyleColorKey::GridColor);
    if (_borders) {
        _borders->SetColor(borders);
    }
    if (_grid) {
        _grid->SetColor(grid);
    }
    if (_customBackground) {
        _customBackground->SetBorderColor(borders);
        _customBackground->SetGridColor(grid);
        // Marks the background's mesh for rebuilding so that the new border and grid colours reach
        // what is drawn.
        _customBackground->SetVerticesDirty();
    }
    // Init passes false and paints the board's parts alone; with true each cell also enters its
    // current state again in the new colours.
    if (resetCells) {
        _boardView->ResetStateStyleAll();
    }
}

void BoardViewController::SelectBackground() {
    // No board counts as a plain one. The patterned background and the group of grid, borders and
    // plain background exclude each other, so one test drives both; it is repeated whenever cells
    // are laid out or added.
    const bool patterned = _board && _board->Pattern().has_value();
    if (_customBackground) {
        _customBackground->gameObject()->SetActive(patterned);
    }
    for (Engine::Component* plain :
         {static_cast<Engine::Component*>(_grid), static_cast<Engine::Component*>(_borders),
          static_cast<Engine::Component*>(_background)}) {
        if (plain) {
            plain->gameObject()->SetActive(!patterned);
        }
    }
}

void BoardViewController::AnimateAppear() {
    if (!_whiteHider) {
        // No cover to fade: the board shows as it is, and the view is shown
        // once, as after the fade.
        if (!std::exchange(_gameViewShowedSent, true)) {
            _services.SignalsSender->SendGameViewShowed();
        }
        return;
    }
    // A cover already hidden, or one whose fade is still pending, is left alone. A repeated call
    // therefore neither restarts the fade nor sends the view-shown signal a second time through
    // it.
    if (!_whiteHider->gameObject()->activeSelf() || _appearTween.IsActive()) {
        return;
    }
    const std::weak_ptr<BoardViewController> weak = weak_from_this();
    _appearTween = Engine::Tweens::Alpha(_whiteHider, 0, AppearCoverDuration)
                       .SetDelay(AppearCoverDelay)
                       .OnComplete([weak] {
                           if (auto self = weak.lock()) {
                               // The cover is switched off before the signal goes out, so
                               // receivers find the board uncovered.
                               self->_whiteHider->gameObject()->SetActive(false);
                               self->_services.SignalsSender->SendGameViewShowed();
                           }
                       });
}

void BoardViewController::SkipAppearAnimation() {
    if (_whiteHider) {
        _appearTween.Kill();
        _whiteHider->gameObject()->SetActive(false);
    }
}

void BoardViewController::HideBoard() {
    if (_canvas) {
        _canvas->SetActive(false);
    }
}

// View signals.

void BoardViewController::InitModel(std::shared_ptr<Gameplay::IBoardInfo> board) {
    // Raised before the coroutine starts, so each run remembers its own number. If a second board
    // arrives while the first run waits, the counter reads 2, the first run holds 1, and its
    // announcement is skipped.
    ++_initModelCount;
    // True just while the coroutine runs up to its first suspension. A run that never had to wait
    // sees the flag and yields before announcing; one resumed later, after the bonus window, sees
    // it cleared and announces directly.
    _inInitModel = true;
    Core::Tasks::Forget(InitModelAsync(shared_from_this(), std::move(board)));
    _inInitModel = false;
}

// Lays the same board out again at the current cell size, for example after that size has changed.
// It does the layout part of InitModelAsync without the bonus step and without announcing the
// board.
void BoardViewController::RelayoutCells() {
    if (!_board) {
        return;
    }
    MakeGridTexture();
    Gameplay::CellSequence cells;
    for (const Gameplay::CellAndPos& cell : _board->GetCellsCounter().EnumerateCells()) {
        if (!cell.Cell->IsPattern()) {
            cells.push_back(cell);
        }
    }
    _boardView->CreateViews(cells, CellViewSize());
    UpdateScrollCount();
    SelectBackground();
}

Task<> BoardViewController::InitModelAsync(std::shared_ptr<BoardViewController> self,
                                           std::shared_ptr<Gameplay::IBoardInfo> board) {
    if (!board) {
        throw Base::InvalidOperationException("Board is null");
    }
    // Set before anything else because MakeGridTexture reads the board's width and height from it.
    self->_board = board;
    const std::uint32_t initModel = self->_initModelCount;
    self->MakeGridTexture();

    const Economy::ExtendedParamsProvider& params = *self->_services.ExtendedParamsProvider;
    const auto& bonus = self->_services.ChooseBonusController;
    const bool bonusGame = params.GetChooseBonusEnabled() &&
                           GameTypeOf(self->_services.GameModelManager) == Gameplay::GameType::Default;
    // True when the bonus window has to come first: bonuses on in a default game, stage not yet
    // granted, bonus animation off. The value is taken before ApplyNotGrantedBonuses runs below,
    // so it describes the stage as it was on entry.
    const bool bonusFirst = bonusGame && !bonus->IsStageGranted() && !params.GetChooseBonusAnimationEnabled();
    if (bonusGame && bonus->HasNotGrantedBonuses()) {
        bonus->ApplyNotGrantedBonuses();
    }
    if (bonusFirst) {
        co_await bonus->WaitForBonusWindowEnd();
    }

    Gameplay::CellSequence cells;
    for (const Gameplay::CellAndPos& cell : board->GetCellsCounter().EnumerateCells()) {
        // Pattern cells are placeholders and get no view, so later lookups by their ids find none;
        // the handlers below test HasView or a null controller for that reason.
        if (!cell.Cell->IsPattern()) {
            cells.push_back(cell);
        }
    }
    self->_boardView->CreateViews(cells, self->CellViewSize());
    // After the bonus window the cells are made to appear rather than just shown. They have no
    // source cell, hence nullopt, and each gets its index from 0 to total - 1.
    if (bonusFirst) {
        const int total = static_cast<int>(cells.size());
        for (int i = 0; i < total; ++i) {
            const Gameplay::CellAndPos& cell = cells[static_cast<std::size_t>(i)];
            self->_boardView->Appear(NewCellAppearInfo{cell.Cell->Id(), std::nullopt, cell.Pos, i, total},
                                     cell.Cell);
        }
    }
    self->UpdateScrollCount();
    self->SelectBackground();
    // Announced from outside the InitModel raise, so that its other
    // receivers have the board first; a board replaced meanwhile is not
    // announced, its successor is.
    if (self->_inInitModel) {
        co_await Core::Tasks::Yield();
    }
    if (initModel == self->_initModelCount) {
        self->_services.SignalsSender->SendBoardInit();
    }
}

void BoardViewController::MakeGridTexture() {
    // The old texture goes first, as the handle below is about to be overwritten. The pixel size
    // of a grid cell follows the view size, so every relayout needs a new texture.
    FreeGridTexture();
    const int cellSize = BoardScrollGeometry::GridTextureCellPixels(CellViewSize());
    _gridTexture = UI::TextureHelper::CreateGridTexture(cellSize, BoardScrollGeometry::GridSpacingPixels);
    if (_grid) {
        _grid->SetTexture(_gridTexture);
        // The rectangle is computed from the board's columns and rows and the width of the texture
        // actually made, so the one-cell pattern repeats across the whole board.
        _grid->SetUvRect(
            BoardScrollGeometry::GridUvRect(_board->Width(), _board->Height(), _gridTexture->width()));
    }
}

void BoardViewController::FreeGridTexture() {
    if (!_gridTexture) {
        return;
    }
    // Detached before it is destroyed, so the grid never draws a dead texture. The comparison
    // leaves alone a texture that something else has put there.
    if (_grid && _grid->texture() == _gridTexture.get()) {
        _grid->SetTexture(nullptr);
    }
    Engine::Object::Destroy(_gridTexture.get());
    _gridTexture.reset();
}

void BoardViewController::UpdateScrollCount() {
    _services.ScrollController->UpdateBoardSize(Count());
}

void BoardViewController::HintHighlight(CellId cellA, CellId cellB, bool skipAnimation, float delay) {
    // Both cells or neither: a hint with one cell missing would mislead, so it is dropped whole,
    // here and again after the delay.
    if (!HasView(cellA) || !HasView(cellB)) {
        return;
    }
    const std::weak_ptr<BoardViewController> weak = weak_from_this();
    // Linked to the board's root: the cell views go with it, and a wait that
    // outlives them must not reach them through a controller kept alive.
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    wait.SetLink(_root);
    wait.AppendInterval(delay).AppendCallback([weak, cellA, cellB, skipAnimation] {
        auto self = weak.lock();
        // A view released while the hint waited is left alone.
        if (!self || !self->HasView(cellA) || !self->HasView(cellB)) {
            return;
        }
        self->_boardView->HighlightViaHint(cellA, skipAnimation);
        self->_boardView->HighlightViaHint(cellB, skipAnimation);
    });
}

void BoardViewController::AnimateShake(CellId from, CellId to, float duration) {
    if (!_board) {
        return;
    }
    for (const Gameplay::BoardCellPtr& cell : _board->GetCellsCounter().GetCellsInBetween(from, to)) {
        const CellId id = cell->Id();
        // The range may hold cells that are already matched or have no view; they are passed over
        // and the rest shake together.
        if (_board->IsCellMatchable(id) && HasView(id)) {
            _boardView->AnimateShake(id, duration);
        }
    }
}

void BoardViewController::ScrollToCell(CellId id) {
    // An id without a view gives null and the scroll stays where it is.
    if (CellController* view = GetView(id)) {
        _services.ScrollController->ScrollToCell(*view->View()->RectTransform);
    }
}

// Game events.

Task<> BoardViewController::GameEventsOnCellsAdded(CancellationToken ct, Gameplay::CellsAddedEventData data) {
    // A direct way into the same coroutine the subscription uses. Like the three below it needs
    // the controller to be held in a shared_ptr, or shared_from_this throws.
    return CellsAdded(shared_from_this(), std::move(ct), std::move(data));
}

Task<> BoardViewController::GameEventsOnRowsRemoved(CancellationToken ct, Gameplay::RowsRemovedData data) {
    return RowsRemoved(shared_from_this(), std::move(ct), std::move(data));
}

Task<> BoardViewController::GameEventsOnMatch(CancellationToken ct, Gameplay::MatchEventData data) {
    return Match(shared_from_this(), std::move(ct), std::move(data));
}

Task<> BoardViewController::GameEventsOnCellsCollapsed(CancellationToken ct,
                                                       Gameplay::CellsCollapsedEventData data) {
    return CellsCollapsed(shared_from_this(), std::move(ct), std::move(data));
}

Task<> BoardViewController::CellsAdded(std::shared_ptr<BoardViewController> self, CancellationToken ct,
                                       Gameplay::CellsAddedEventData data) {
    GameUi::BoardView& view = *self->_boardView;
    // Placeholders are left out, so that on a new field `index` below ends exactly at `total`:
    // with 30 cells of which 3 are placeholders, the views get 0 to 26 of 27.
    const int total = static_cast<int>(std::ranges::count_if(
        data.Cells, [](const Gameplay::CellAndPos& cell) { return !cell.Cell->IsPattern(); }));
    int index = 0;
    float longest = 0;
    self->_isAdditionAnimationActive = true;
    // Missing old cells mean a fresh field; when present, they are the cells the new digits fly
    // from.
    const bool newField = !data.OldCells.has_value();
    auto recordOf = [&self](CellId id) { return self->_board ? self->_board->FindCell(id) : nullptr; };

    if (newField) {
        for (const Gameplay::CellAndPos& cell : data.Cells) {
            // A new field's placeholders get no views, as in InitModel.
            if (cell.Cell->IsPattern()) {
                continue;
            }
            const CellId id = cell.Cell->Id();
            longest =
                std::max(longest, view.Appear(NewCellAppearInfo{id, std::nullopt, cell.Pos, index, total},
                                              recordOf(id)));
            ++index;
        }
    } else {
        // With fast animation on there is no scan, so `longest` stays 0 and the wait below has no
        // length.
        if (!self->_services.ExtendedParamsProvider->GetIsFastAnimationEnabled()) {
            longest = view.Scan(data, longest);
        }
        co_await Delay::Delay(longest, ct);
        // A row removal may still be destroying and moving views; new cells must not appear among
        // them before it has finished.
        if (self->_useMatchAnimation) {
            co_await self->WaitForLinesRemove();
        }
        // The scan has been waited for already. Kept, a 0.9 s scan would stretch the end of 0.6 s
        // flights to 0.9 s.
        longest = 0;
        // The i-th new cell flies from the i-th old one, and the shorter list sets the count,
        // which keeps both indices in range.
        const std::size_t pairs = std::min(data.Cells.size(), data.OldCells->size());
        for (std::size_t i = 0; i < pairs; ++i) {
            const Gameplay::CellAndPos& cell = data.Cells[i];
            const CellId id = cell.Cell->Id();
            const CellId from = (*data.OldCells)[i].Cell->Id();
            longest = std::max(
                longest, view.Appear(NewCellAppearInfo{id, from, cell.Pos, index, total}, recordOf(id)));
            ++index;
        }
    }

    self->SelectBackground();
    self->_services.ScrollController->UpdateBoardSize(self->Count(), newField ? Engine::Vector2{1, 1}
                                                                              : Engine::Vector2{0, 0});
    const std::weak_ptr<BoardViewController> weak = self;
    // The end is timed by a sequence and not by this coroutine, which normally returns while the
    // cells still fly, so the event is not held up. `data` is captured by copy because the
    // coroutine's frame may be gone by then.
    Engine::Tweens::NewSequence().AppendInterval(longest).AppendCallback([weak, data] {
        if (auto alive = weak.lock()) {
            alive->AfterAddAnimationFinished(data);
        }
    });
    // The callback may be empty, hence the first test. When the game is finished the event itself
    // also lasts until the animation ends.
    if (data.GetIsGameFinished && data.GetIsGameFinished()) {
        co_await Delay::Delay(longest, ct);
    }
}

void BoardViewController::AfterAddAnimationFinished(const Gameplay::CellsAddedEventData& data) {
    // Sent before the flag drops, so whoever waits in WaitForCellsAdded continues after the signal
    // has gone out.
    _services.SignalsSender->SendAddCellsAnimationShown(data);
    _isAdditionAnimationActive = false;
}

Task<> BoardViewController::RowsRemoved(std::shared_ptr<BoardViewController> self, CancellationToken ct,
                                        Gameplay::RowsRemovedData data) {
    // Comes first, so that CellsAdded sees the removal during all of its waits.
    LinesRemovingGuard removing(self->_linesRemoving);
    GameUi::BoardView& view = *self->_boardView;

    bool closedHere = false;
    for (const Gameplay::CellAndPos& cell : data.RemovedCells) {
        CellController* controller = self->GetView(cell.Cell->Id());
        // Cells closed earlier, such as by the match that emptied the row, are not closed again.
        // Placeholders give a null controller and are skipped.
        if (controller && controller->CurrentState() != CellViewState::Closed) {
            controller->Close(false, 0, false);
            closedHere = true;
        }
    }
    // The extra time is spent only if a cell was closed just now. With every cell closed before
    // and the match animation on, the wait is 0 + 0.66 s.
    const float extra = closedHere ? RowsCloseDelay : 0.0f;
    co_await Delay::Delay(
        extra + (self->_useMatchAnimation ? CellController::CloseNewAnimationDuration(false) : CloseDuration),
        ct);

    std::vector<CellId> destroyed;
    int largestColumn = 0;
    for (const Gameplay::CellAndPos& cell : data.RemovedCells) {
        const CellId id = cell.Cell->Id();
        if (cell.Cell->IsPattern() || !self->HasView(id)) {
            continue;
        }
        // The wave runs from left to right: column 0 starts after one step, column 3 after four.
        view.DestroyCell(id, static_cast<float>(cell.Pos.Col + 1) * DestroyColumnDelay);
        destroyed.push_back(id);
        largestColumn = std::max(largestColumn, cell.Pos.Col);
    }
    // Long enough for the last column: if the rightmost destroyed cell is in column 8, this waits
    // nine steps plus the length of one destroy animation.
    co_await Delay::Delay(static_cast<float>(largestColumn + 1) * DestroyColumnDelay + DestroyDuration, ct);
    // The waits may have outlived the game scene; this stops the reaction before it touches the
    // views.
    SceneHelper::ThrowIfNotGameScene("GameEventsOnRowsRemoved");

    // Removed views go first, then the remaining ones take their new slots, and the scroll area is
    // sized last because it counts the views that are left.
    self->RemoveCellViews(destroyed);
    self->DisplaceCellViews(data);
    self->UpdateScrollCount();
    // The counter drops before the game hears that the removal is done.
    removing.Release();
    if (data.OnComplete) {
        data.OnComplete();
    }
}

void BoardViewController::RemoveCellViews(const std::vector<CellId>& cells) {
    for (const CellId id : cells) {
        // Tested again because a wait lies between collecting the ids and this call, and a view
        // may have been released in it.
        if (HasView(id)) {
            _boardView->RemoveCellView(id);
        }
    }
}

void BoardViewController::DisplaceCellViews(const Gameplay::RowsRemovedData& data) {
    for (const Gameplay::CellAndPos& cell : data.DisplacedCells) {
        if (HasView(cell.Cell->Id())) {
            _boardView->SetPosition(cell.Cell->Id(), cell.Pos);
        }
    }
    // Sent once all displaced views stand in their new slots.
    _services.SignalsSender->SendRowsRemovedAnimationShown(data);
}

Task<> BoardViewController::Match(std::shared_ptr<BoardViewController> self, CancellationToken ct,
                                  Gameplay::MatchEventData data) {
    GameUi::BoardView& view = *self->_boardView;
    // Dragging ends for the whole board first, even when the match turns out to name no cells.
    view.UndragAll();
    const Gameplay::BoardCellPtr& a = data.MatchInfo.CellA();
    const Gameplay::BoardCellPtr& b = data.MatchInfo.CellB();
    if (!a || !b) {
        co_return;
    }
    const CellId idA = a->Id();
    const CellId idB = b->Id();
    // The plain closing is used without the match animation, for a hammer hit, and when both ids
    // are the same, as a line between two cells needs two of them. A hammer closes cell B alone.
    // This path ends without waiting.
    if (!self->_useMatchAnimation || idA == idB || data.WithHammer) {
        view.Select(idB);
        if (data.WithHammer) {
            view.CloseCellView(idB, true);
        } else {
            view.CloseCellView(idB, false);
            view.CloseCellView(idA, false);
        }
        co_return;
    }
    view.CloseCellViewAnimated(idB);
    view.CloseCellViewAnimated(idA);
    view.PlayCellMatchLineAnimation(idA, idB, data.MatchInfo.GetMatchType());
    // Holds the event for the 0.66 s of the burst, so what the game does next does not cut into
    // it.
    co_await Delay::Delay(CellController::CloseNewAnimationDuration(false), ct);
}

Task<> BoardViewController::CellsCollapsed(std::shared_ptr<BoardViewController> self, CancellationToken ct,
                                           Gameplay::CellsCollapsedEventData data) {
    // The game names eases as the tweening library does; an unknown name
    // eases by the library's default.
    const Engine::Ease ease = Base::ParseEnum<Engine::Ease>(data.AnimEase).value_or(Engine::Eases::Default);
    for (auto it = data.DisplacedCells.rbegin(); it != data.DisplacedCells.rend(); ++it) {
        const CellId id = it->Cell->Id();
        // Displaced placeholders have no view to move.
        if (self->HasView(id)) {
            self->_boardView->AnimatePositionForCollapse(id, it->Pos, data.AnimTime, ease);
        }
    }
    // The small surplus lets the moves land before the event ends: 0.3 s of movement is waited for
    // as 0.31 s.
    co_await Delay::Delay(data.AnimTime + 0.01, ct);
}

} // namespace Corvane::Tallyrun::GameUi
