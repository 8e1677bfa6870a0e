/*
 * Turns the board's cell counts and the size of the scroll view into content geometry, and turns
 * scroll positions back into visible rows. A width change runs through the cell side to the rows
 * window, and from there, as every count change does, through UpdateScrollState, which sets
 * heights, enabling and position in that order. In the other direction, each move of the scroll
 * view reaches OnScrolled, which writes the visible rows into the board, works out the preview
 * range and signals the new position. One tween member serves both ScrollTo and the return to the
 * top, so starting either one ends the other.
 */
#include "game_ui/board/scroll/BoardScrollController.h"

#include "base/Exceptions.h"
#include "board/model/Utils.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Texture2D.h"
#include "engine/image/RawImage.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "records/api/IGameModelManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "ui/helpers/ScrollRectExtensions.h"
#include "ui/helpers/TextureHelper.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::GameUi {

namespace Geometry = BoardScrollGeometry;
using Engine::Vector2;

// Listens only for the board here. The scroll, signal and game exit subscriptions wait for Init,
// so their handlers do not run before a board has been handed over.
BoardScrollController::BoardScrollController(
    BoardScrollViews views, std::shared_ptr<const Data::IGameModelManager> gameModelManager,
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> signalsReceiver,
    std::shared_ptr<Gameplay::ISignalsToViewSender> signalsSender,
    std::shared_ptr<Gameplay::IGameEvents> gameEvents)
    : _views(views), _gameModelManager(std::move(gameModelManager)),
      _signalsReceiver(std::move(signalsReceiver)), _signalsSender(std::move(signalsSender)),
      _gameEvents(std::move(gameEvents)) {
    _initModelSubscription = _signalsReceiver->SubscribeInitModel(
        [this](std::shared_ptr<Gameplay::IBoardInfo> board) { InitModel(board); });
}

// The tween's start and completion callbacks hold a raw pointer to this object, so it must not
// outlive the controller.
BoardScrollController::~BoardScrollController() {
    _scrollTween.Kill();
}

void BoardScrollController::InitModel(std::shared_ptr<Gameplay::IBoardInfo> board) {
    _board = std::move(board);
    Init();
}

void BoardScrollController::Init() {
    if (_views.BoardUiRoot) {
        _views.BoardUiRoot->SetActive(true);
    }
    _scrolledSubscription =
        _views.ScrollRect->onValueChanged().Subscribe([this](Vector2 p) { OnScrolled(p); });
    _deactivateScrollSubscription =
        _signalsReceiver->SubscribeDeactivateScroll([this] { DeactivateScroll(); });
    _scrollToSubscription = _signalsReceiver->SubscribeScrollTo([this](Gameplay::ScrollPosition p) {
        ScrollTo({p.X, p.Y});
    });
    _gameExitSubscription = _gameEvents->SubscribeGameExit([this] { Destroyed(); });
    if (!_board) {
        throw Base::InvalidOperationException("Board is null");
    }

    const int width = _board->Width();
    LayOutWidth();

    // The width is copied for this board, while the row count and cell side are read from the
    // controller at each call and follow later resizes. The board is held weakly, so the
    // background does not keep it alive; once it is gone, every cell answers empty.
    if (_views.CustomBackground) {
        const std::weak_ptr<Gameplay::IBoardInfo> weakBoard = _board;
        _views.CustomBackground->InstallFunc(
            [this, width] {
                return std::pair{width, _totalRenderedRows};
            },
            [this, weakBoard](Gameplay::CellPos pos) {
                const auto board = weakBoard.lock();
                return !board || Geometry::IsCellEmpty(*board, _totalRenderedRows, pos);
            },
            [this](Gameplay::CellPos pos) { return Geometry::CellRect(_cellViewSize, pos); });
    }
    // Comes after LayOutWidth because the window is counted in cell sides. It ends in
    // UpdateScrollState, which also applies counts recorded before the board arrived.
    UpdateRowsWindowSize();
}

// Sets everything that depends on the width: content, cell side and grid texture. Heights are left
// alone, so callers follow it with UpdateRowsWindowSize. The cells rectangle is measured only
// after the content has its new width.
void BoardScrollController::LayOutWidth() {
    // The content is as wide as the board; its anchors keep it where the
    // scene put it (centred in the game scene).
    _views.ScrollContent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                    Geometry::BoardRectWidth(Viewport().rect().width));
    _cellViewSize = Geometry::CellViewSize(_views.ScrollCellsContent->rect().width, _board->Width());
    // A new board replaces the texture of the last one.
    if (_gridTexture) {
        Engine::Object::Destroy(_gridTexture.get());
    }
    _gridTexture = UI::TextureHelper::CreateGridTexture(Geometry::GridTextureCellPixels(_cellViewSize),
                                                        Geometry::GridSpacingPixels);
    if (_views.Grid) {
        _views.Grid->SetTexture(_gridTexture);
    }
}

// The heights and the rows window are refreshed even when the side stays the same, since the
// viewport may have changed only in height. The exact float comparison is enough: the same inputs
// give the same side again.
bool BoardScrollController::Relayout() {
    if (!_board) {
        return false;
    }
    const float before = _cellViewSize;
    LayOutWidth();
    UpdateRowsWindowSize();
    return _cellViewSize != before;
}

void BoardScrollController::UpdateBoardSize(int cellsCount) {
    _boardCellsCount = cellsCount;
    if (_board) {
        UpdateScrollState();
    }
}

// Resizes first, so the scroll is checked against the new enabled state and starts from a position
// measured on the new height.
void BoardScrollController::UpdateBoardSize(int cellsCount, Vector2 scrollTo) {
    UpdateBoardSize(cellsCount);
    ScrollTo(scrollTo);
}

void BoardScrollController::UpdatePreviewSize(int cellsCount) {
    _previewCellsCount = cellsCount;
    if (_board) {
        UpdateScrollState();
    }
}

void BoardScrollController::UpdatePreviewSize(int cellsCount, Vector2 scrollTo) {
    UpdatePreviewSize(cellsCount);
    if (_board) {
        ScrollTo(scrollTo);
    }
}

// The order matters: the container height needs the row totals, enabling compares the model rows
// and the new content height, and clamping has to see the final size.
void BoardScrollController::UpdateScrollState() {
    UpdateRowTotals();
    UpdateContainerSize();
    UpdateScrollEnabling();
    ClampPosition();
}

// Changes only the vertical extent, so the cell side stays valid and only the rows window and what
// follows from it are recomputed.
void BoardScrollController::SetBoardTopInset(float top, float size) {
    _views.ScrollRect->rectTransform()->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Top, top,
                                                                      size);
    UpdateRowsWindowSize();
}

// Corner 1 is the top left and corner 0 the bottom left, and y grows upwards in the parent's
// space. With the parent's upper edge at 500 and the area reaching from 400 down to -300, the
// inset is 100 and the size 700. A scroll view whose parent is not a RectTransform stays where it
// is.
void BoardScrollController::PlaceBoardOver(const Engine::RectTransform& area) {
    const auto* parent =
        dynamic_cast<const Engine::RectTransform*>(_views.ScrollRect->rectTransform()->parent());
    if (!parent) {
        return;
    }
    // Through the screen: the two canvases scale their units apart.
    const auto corners = area.GetWorldCorners();
    const float top = parent->InverseTransformPoint(corners[1]).y;
    const float bottom = parent->InverseTransformPoint(corners[0]).y;
    SetBoardTopInset(parent->rect().yMax() - top, std::max(0.0f, top - bottom));
}

// Gives the left and right edges of the cells in the local units of `area`. Without a board, or
// while the cells rectangle has no width yet, there is no span to give.
std::optional<IBoardScrollController::Span>
BoardScrollController::CellsSpanIn(const Engine::RectTransform& area) const {
    const Engine::RectTransform* cells = _views.ScrollCellsContent;
    if (!_board || !cells || cells->rect().width <= 0) {
        return std::nullopt;
    }
    // A mirrored board turns its corners over: the span is taken either way.
    const auto corners = cells->GetWorldCorners();
    const float a = area.InverseTransformPoint(corners[0]).x;
    const float b = area.InverseTransformPoint(corners[3]).x;
    return Span{std::min(a, b), std::max(a, b)};
}

void BoardScrollController::UpdateRowsWindowSize() {
    if (!_board) {
        return;
    }
    _rowsWindowSize = Geometry::RowsWindowSize(ViewportHeight(), _cellViewSize);
    UpdateScrollState();
}

// Always asks for the ordinary totals; the tutorial's fixed height is put in by
// UpdateContainerSize, so the rendered row count is final only after that step. The two counts are
// added before being turned into rows, so preview cells count as following straight on from the
// last board cell.
void BoardScrollController::UpdateRowTotals() {
    if (!_board) {
        return;
    }
    const Geometry::RowTotals totals = Geometry::ComputeRowTotals(_boardCellsCount + _previewCellsCount,
                                                                  _board->Width(), _rowsWindowSize, false);
    _totalModelRows = totals.ModelRows;
    _totalRenderedRows = totals.RenderedRows;
}

void BoardScrollController::UpdateContainerSize() {
    if (!_board) {
        return;
    }
    // Replaces only the rendered rows. The model rows keep the real count, which
    // UpdateScrollEnabling tests.
    if (_gameModelManager && _gameModelManager->GameType() == Gameplay::GameType::Tutorial) {
        _totalRenderedRows = Geometry::TutorialBoardHeight;
    }
    const float cellsHeight = Geometry::CellsRectHeight(_cellViewSize, _totalRenderedRows);
    _views.ScrollCellsContent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, cellsHeight);
    _views.ScrollContent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                                    cellsHeight + TopBlockHeight());
    if (_views.Grid && _gridTexture) {
        _views.Grid->SetUvRect(
            Geometry::GridUvRect(_board->Width(), _totalRenderedRows, _gridTexture->width()));
    }
    // The background reads the row count through its installed callback, so it has to be told to
    // rebuild when that count may have changed.
    if (_views.CustomBackground) {
        _views.CustomBackground->SetVerticesDirty();
    }
}

// Scrolling needs both enough rows and content taller than the viewport. With a window of 10 rows,
// 8 model rows pass the first test (8 + 2 >= 10) and 7 do not. The same rule stands in
// BoardScrollGeometry::IsScrollEnabled, so the two have to change together.
void BoardScrollController::UpdateScrollEnabling() {
    Engine::ScrollRect& scroll = *_views.ScrollRect;
    const bool enabled =
        _totalModelRows + 2 >= _rowsWindowSize && _views.ScrollContent->rect().height > ViewportHeight();
    scroll.SetEnabled(enabled);
    // A board that no longer scrolls must not stay part way down, so it glides back to the top,
    // keeping its horizontal position. This tween does not raise _isScrollingChanged, though
    // IsScrolling answers true while it is active. The signal goes out at once, without waiting
    // for the glide to end.
    if (!enabled && IsShown()) {
        _scrollTween.Kill();
        Engine::ScrollRect* target = &scroll;
        _scrollTween = Engine::Tweens::Value(
                           [target] { return target->verticalNormalizedPosition(); },
                           [target](float y) {
                               target->SetNormalizedPosition({target->horizontalNormalizedPosition(), y});
                           },
                           1.0f, ScrollToTopDuration)
                           .SetLink(target);
        _signalsSender->SendBoardChangedPos({0, 0}, false);
    }
}

// A resize can leave the normalised position outside 0 to 1. It is written back only when it
// really changes, which spares the scroll view a needless set.
void BoardScrollController::ClampPosition() {
    if (!IsShown()) {
        return;
    }
    Engine::ScrollRect& scroll = *_views.ScrollRect;
    const Vector2 p = scroll.normalizedPosition();
    const float y = std::clamp(p.y, 0.0f, 1.0f);
    if (y != p.y) {
        scroll.SetNormalizedPosition({p.x, y});
    }
}

// The first row comes from the content's offset in layout units, while the preview range below
// uses the normalised position, where y is 1 at the top and 0 at the bottom.
void BoardScrollController::OnScrolled(Vector2 position) {
    if (!_board) {
        return;
    }
    _firstVisibleRowIdx = Geometry::FirstVisibleRow(_views.ScrollContent->anchoredPosition().y,
                                                    TopBlockHeight(), _cellViewSize);
    Gameplay::RuntimeData& runtime = _board->GetRuntimeData();
    runtime.FirstVisibleRow = _firstVisibleRowIdx;
    runtime.LastVisibleRow = _firstVisibleRowIdx + _rowsWindowSize;

    if (_previewCellsCount >= 1) {
        const int width = _board->Width();
        const int span = _totalRenderedRows - _rowsWindowSize;
        const int boardRows = Gameplay::Utils::CalculateHeight(_boardCellsCount, width);
        // `v` is how far the view has gone past the point where the last board row meets the
        // bottom of the window. With 30 rendered rows, a window of 10 and 15 board rows, the span
        // is 20 and that point is 0.25; at y 0.5, v is 0.25 and `end` is 5. For a width of 9 the
        // range is then 0 to 90. A negative v means the preview is still below the window. A span
        // of zero would divide by zero.
        if (span > 0) {
            const float v = 1.0f -
                            static_cast<float>(boardRows - _rowsWindowSize) / static_cast<float>(span) -
                            position.y;
            if (v >= 0) {
                const int end = static_cast<int>(std::floor(v * static_cast<float>(span)));
                // Scroll events come for tiny moves too; listeners hear only when the whole row
                // changes.
                if (end != _endRow) {
                    _endRow = end;
                    _previewVisabilityChange(width * std::max(0, end - _rowsWindowSize),
                                             width * (end + VisibleRowsBelowEnd));
                }
            }
        }
    }
    // Sent last, so receivers that look at the board's runtime data find the rows of this
    // position.
    _signalsSender->SendBoardChangedPos({position.x, position.y}, _views.ScrollRect->enabled());
}

// The running tween is killed before `from` is read, so a new scroll continues from wherever the
// old one had got to. The step is linear: from y 1 to 0.4, half way through gives 0.7. The target
// is not clamped here.
void BoardScrollController::ScrollTo(Vector2 normalizedPosition) {
    Engine::ScrollRect* scroll = _views.ScrollRect;
    if (!scroll->enabled() || !IsShown()) {
        return;
    }
    _scrollTween.Kill();
    const Vector2 from = scroll->normalizedPosition();
    _scrollTween =
        Engine::Tweens::Value(0.0f, 1.0f, ScrollDuration,
                              [scroll, from, normalizedPosition](float t) {
                                  scroll->SetNormalizedPosition(from + (normalizedPosition - from) * t);
                              })
            .SetLink(scroll)
            .OnStart([this] { _isScrollingChanged(true); })
            .OnComplete([this] { _isScrollingChanged(false); });
}

void BoardScrollController::ScrollToCell(const Engine::RectTransform& cell) {
    ScrollTo(UI::ScrollRectExtensions::CalculateNormalizedScrollPosition(*_views.ScrollRect, cell));
}

// Upwards adds because y 1 is the top. The sum starts from the current position, even in the
// middle of an animated scroll, and is clamped so that a step near an edge stops there: 0.9 plus
// 0.25 ends at 1.
void BoardScrollController::ScrollRelative(bool up, float distance) {
    const Engine::ScrollRect& scroll = *_views.ScrollRect;
    const Vector2 delta =
        UI::ScrollRectExtensions::CalculateNormalizedScrollPositionDelta(scroll, {distance, distance});
    const Vector2 now = scroll.normalizedPosition();
    const Vector2 moved = up ? now + delta : now - delta;
    ScrollTo({std::clamp(moved.x, 0.0f, 1.0f), std::clamp(moved.y, 0.0f, 1.0f)});
}

// Jumps without animation. The disabled state lasts until the next UpdateScrollState, which
// decides it anew from the rows and heights.
void BoardScrollController::DeactivateScroll() {
    Engine::ScrollRect& scroll = *_views.ScrollRect;
    scroll.SetNormalizedPosition({scroll.horizontalNormalizedPosition(), 1.0f});
    scroll.SetEnabled(false);
}

// True for both kinds of tween, but not for a drag by the player, which uses none.
bool BoardScrollController::IsScrolling() const {
    return _scrollTween.IsActive();
}

bool BoardScrollController::IsScrollEnabled() const {
    return _views.ScrollRect->enabled();
}

Base::Subscription BoardScrollController::SubscribeIsScrollingChanged(Base::Event<bool>::Handler handler) {
    return _isScrollingChanged.Subscribe(std::move(handler));
}

Base::Subscription
BoardScrollController::SubscribePreviewVisabilityChange(Base::Event<int, int>::Handler handler) {
    return _previewVisabilityChange.Subscribe(std::move(handler));
}

// Runs on game exit. The grid lets go of the texture before it is destroyed, so the image is not
// left drawing a dead one. The board subscription ends here too, so no later board is laid out by
// this controller.
void BoardScrollController::Destroyed() {
    if (_gridTexture) {
        if (_views.Grid) {
            _views.Grid->SetTexture(nullptr);
        }
        Engine::Object::Destroy(_gridTexture.get());
        _gridTexture.reset();
    }
    _scrolledSubscription.Reset();
    _scrollTween.Kill();
    _initModelSubscription.Reset();
    _deactivateScrollSubscription.Reset();
    _scrollToSubscription.Reset();
    _gameExitSubscription.Reset();
}

bool BoardScrollController::IsShown() const {
    return _views.ScrollRect->gameObject()->activeInHierarchy();
}

// A hidden block counts as no height, both in the content's size and in the first visible row,
// which keeps the two in step.
float BoardScrollController::TopBlockHeight() const {
    const Engine::RectTransform* top = _views.ScrollTopContent;
    return top && top->gameObject()->activeInHierarchy() ? top->rect().height : 0.0f;
}

const Engine::RectTransform& BoardScrollController::Viewport() const {
    const Engine::ScrollRect& scroll = *_views.ScrollRect;
    return scroll.viewport() ? *scroll.viewport() : *scroll.rectTransform();
}

float BoardScrollController::ViewportHeight() const {
    return Viewport().rect().height;
}

} // namespace Corvane::Tallyrun::GameUi
