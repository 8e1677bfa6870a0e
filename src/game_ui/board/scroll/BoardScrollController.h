#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "board/model/IBoardInfo.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "session/api/IBoardScrollController.h"

#include <memory>

namespace Corvane::Engine {
class GameObject;
class RawImage;
class RectTransform;
class ScrollRect;
class Texture2D;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}

namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardViewBackground;

// The objects of the game scene the board scrolls with. All but the top block
// must be set; they must outlive the controller.
struct BoardScrollViews {
    Engine::GameObject* BoardUiRoot = nullptr;         // switched on when a board arrives
    Engine::ScrollRect* ScrollRect = nullptr;          // vertical; its content is ScrollContent
    Engine::RectTransform* ScrollTopContent = nullptr; // optional block above the cells
    Engine::RectTransform* ScrollContent = nullptr;
    Engine::RectTransform* ScrollCellsContent = nullptr;
    Engine::RawImage* Grid = nullptr; // the tiled grid of plain boards
    BoardViewBackground* CustomBackground = nullptr;
};

// Owns the board's geometry: the width of the board (the content's), the
// side of a cell, the height of the cells rectangle, whether the board
// scrolls, the rows in the window (reported to the board model's pair search
// after every scroll), and animated scrolls.
// Created before every other board view object, so it sees InitModel first
// and CellViewSize is set when the cell views are built. Main thread only.
class BoardScrollController final : public IBoardScrollController {
public:
    static constexpr float ScrollDuration = 0.3f;
    static constexpr float ScrollToTopDuration = 0.15f;
    static constexpr int VisibleRowsBelowEnd = 5;

    BoardScrollController(BoardScrollViews views,
                          std::shared_ptr<const Data::IGameModelManager> gameModelManager,
                          std::shared_ptr<Gameplay::ISignalsToViewReceiver> signalsReceiver,
                          std::shared_ptr<Gameplay::ISignalsToViewSender> signalsSender,
                          std::shared_ptr<Gameplay::IGameEvents> gameEvents);
    ~BoardScrollController() override;
    BoardScrollController(const BoardScrollController&) = delete;
    BoardScrollController& operator=(const BoardScrollController&) = delete;

    // Keeps the board and lays it out; a null board throws
    // InvalidOperationException "Board is null".
    void InitModel(std::shared_ptr<Gameplay::IBoardInfo> board);
    // Before a board is set these only record the counts.
    void UpdateBoardSize(int cellsCount);
    void UpdateBoardSize(int cellsCount, Engine::Vector2 scrollTo);
    void UpdatePreviewSize(int cellsCount);
    void UpdatePreviewSize(int cellsCount, Engine::Vector2 scrollTo);
    void UpdateScrollState();
    // Places the scroll view `top` units below its parent's top edge, `size`
    // units tall.
    void SetBoardTopInset(float top, float size);
    void PlaceBoardOver(const Engine::RectTransform& area) override;
    std::optional<Span> CellsSpanIn(const Engine::RectTransform& area) const override;

    // Animated, to a normalised position (y 1 is the top); nothing while the
    // scroll view is disabled or hidden.
    void ScrollTo(Engine::Vector2 normalizedPosition);
    // Brings the centre of `cell` (a rectangle inside the content) to the
    // middle of the viewport.
    void ScrollToCell(const Engine::RectTransform& cell);
    void ScrollRelative(bool up, float distance);
    // Leaves the board at the top and not scrollable.
    void DeactivateScroll();
    // The window onto the board changed size: the board takes the new
    // width, its cells the side that fits it, and the rows their new window.
    // Answers whether the cell side changed; nothing before a board.
    bool Relayout();

    Engine::ScrollRect* ScrollRect() const { return _views.ScrollRect; }
    Engine::RectTransform* ScrollContent() const { return _views.ScrollContent; }
    // The height of the board's window onto its content.
    float ViewportHeight() const;
    float CellViewSize() const { return _cellViewSize; }
    int RowsWindowSize() const { return _rowsWindowSize; }
    int TotalModelRows() const { return _totalModelRows; }
    int TotalRenderedRows() const { return _totalRenderedRows; }

    bool IsScrollEnabled() const override;
    bool IsScrolling() const override;
    [[nodiscard]] Base::Subscription SubscribeIsScrollingChanged(Base::Event<bool>::Handler handler) override;
    // The range of preview cell indices that should show.
    [[nodiscard]] Base::Subscription SubscribePreviewVisabilityChange(Base::Event<int, int>::Handler handler);

private:
    void Init();
    void LayOutWidth();
    void UpdateRowsWindowSize();
    void UpdateRowTotals();
    void UpdateContainerSize();
    void UpdateScrollEnabling();
    void ClampPosition();
    void OnScrolled(Engine::Vector2 position);
    void Destroyed();
    bool IsShown() const;
    float TopBlockHeight() const;
    // The scroll view's viewport, or the scroll view itself without one.
    const Engine::RectTransform& Viewport() const;

    BoardScrollViews _views;
    std::shared_ptr<const Data::IGameModelManager> _gameModelManager;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> _signalsReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> _signalsSender;
    std::shared_ptr<Gameplay::IGameEvents> _gameEvents;

    std::shared_ptr<Gameplay::IBoardInfo> _board;
    float _cellViewSize = 0;
    int _firstVisibleRowIdx = 0;
    int _rowsWindowSize = 0;
    std::shared_ptr<Engine::Texture2D> _gridTexture;
    int _boardCellsCount = 0;
    int _previewCellsCount = 0;
    int _totalModelRows = 0;
    int _totalRenderedRows = 0;
    int _endRow = 0;

    Base::Event<int, int> _previewVisabilityChange;
    Base::Event<bool> _isScrollingChanged;
    Engine::Tween _scrollTween;

    Base::Subscription _initModelSubscription;
    Base::Subscription _deactivateScrollSubscription;
    Base::Subscription _scrollToSubscription;
    Base::Subscription _gameExitSubscription;
    Base::Subscription _scrolledSubscription;
};

} // namespace Corvane::Tallyrun::GameUi
