#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "board/model/IBoardInfo.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "session/api/GameEventData.h"
#include "session/api/IBoardViewController.h"
#include "session/api/UnselectReason.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Texture2D;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}

namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
namespace ChooseBonus {
class IChooseBonusState;
}
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class BoardScrollController;
class BoardView;
class BoardViewBackground;
class CellController;
class IBoardStyleProvider;
class IBoardStyleProviderCreator;
class IScreenImprovementsWrapper;

// The objects of the game scene the board is drawn with. Canvas and the
// cover objects may be null where a scene has none; they must outlive the
// controller.
struct BoardViewControllerViews {
    Engine::GameObject* Canvas = nullptr;            // the board canvas, switched on by Init
    Engine::CanvasGroup* CanvasGroup = nullptr;      // the board's fade group
    Engine::RectTransform* ScrollContent = nullptr;  // the scrolled content
    Engine::Image* Borders = nullptr;                // the frame of plain boards
    Engine::Image* Background = nullptr;             // the plain background inside the frame
    Engine::RawImage* Grid = nullptr;                // the tiled grid of plain boards
    BoardViewBackground* CustomBackground = nullptr; // the mesh background of patterned boards
    Engine::CanvasGroup* WinWhite = nullptr;         // the win flash
    Engine::RectTransform* WinRays = nullptr;
    Engine::Image* WhiteHider = nullptr; // the white cover until the board first shows
};

// What the controller uses of the project. All are required except
// ChooseBonusController (null: no bonuses) and GameModelManager (a default
// game).
struct BoardViewControllerServices {
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsSender;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    // Must outlive the controller.
    BoardScrollController* ScrollController = nullptr;
    std::shared_ptr<Gameplay::ChooseBonus::IChooseBonusState> ChooseBonusController;
    std::shared_ptr<const Economy::ExtendedParamsProvider> ExtendedParamsProvider;
    std::shared_ptr<const Data::IGameModelManager> GameModelManager;
    std::shared_ptr<IBoardStyleProviderCreator> StyleProviderCreator;
    std::shared_ptr<const IScreenImprovementsWrapper> ScreenImprovements;
};

// The board side of a running game: turns the game's view signals and
// events into calls on the board view and the scroll controller, and owns
// their timing: how long the game's event hub waits for an animation and
// when the game hears that one was shown. It never changes the board
// model. Hold it in a shared_ptr: running reactions keep it alive. Main
// thread only.
class BoardViewController final : public IBoardViewController,
                                  public std::enable_shared_from_this<BoardViewController> {
public:
    // How long the removed rows' cells take to close before they go, when
    // some were still open.
    static constexpr float RowsCloseDelay = 0.2f;
    static constexpr float CloseDuration = 0.15f;
    static constexpr float DestroyColumnDelay = 0.05f;
    static constexpr float DestroyDuration = 0.5f;
    static constexpr float AppearCoverDelay = 0.01f;
    static constexpr float AppearCoverDuration = 0.5f;

    // A missing required service throws ArgumentNullException naming it;
    // a null view ArgumentNullException("view").
    BoardViewController(BoardViewControllerViews uiData, std::shared_ptr<BoardView> view,
                        BoardViewControllerServices services);
    ~BoardViewController() override;
    BoardViewController(const BoardViewController&) = delete;
    BoardViewController& operator=(const BoardViewController&) = delete;

    // Switches the board on and subscribes; once, after construction.
    void Init(Engine::GameObject* root);
    // Unsubscribes and frees the grid texture; at scene unload.
    void Destroyed();

    // From the start of a cells-added reaction until its appear animation
    // has been reported shown.
    bool IsAdditionAnimationActive() const { return _isAdditionAnimationActive; }

    Engine::CanvasGroup* CanvasGroup() const override { return _canvasGroup; }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    const std::shared_ptr<IBoardStyleProvider>& Style() const { return _style; }
    int Count() const;
    Engine::Image* WhiteHider() const { return _whiteHider; }
    const std::shared_ptr<GameUi::BoardView>& BoardView() const { return _boardView; }
    IBoardView* View() const override;
    Engine::RectTransform* WinRays() const { return _winRays; }
    Engine::GameObject* Root() const { return _root; }
    Engine::RectTransform* ScrollContent() const override { return _scrollContent; }
    void SetScrollContent(Engine::RectTransform* content) { _scrollContent = content; }
    Engine::ScrollRect* ScrollRect() const;
    Engine::GameObject* Canvas() const { return _canvas; }
    void SetCanvas(Engine::GameObject* canvas) { _canvas = canvas; }
    float CellViewSize() const;
    // The board of the running game; null before InitModel.
    const std::shared_ptr<Gameplay::IBoardInfo>& Board() const { return _board; }

    // The cell's controller, or null when it has no view.
    CellController* GetView(Gameplay::CellId cellId) const;
    std::optional<Gameplay::CellId> FindCell(const CellController& cellView) const;
    // (column, row); the board must have the cell.
    std::pair<int, int> FindGridPos(Gameplay::CellId cell) const;
    // Both need at least one cell view.
    Engine::Vector3 GetLastCellPos() const;
    Gameplay::CellId GetLastCellId() const override;
    // Completes once no rows-removed reaction runs, looking again after
    // each yield to the main loop.
    Core::Tasks::Task<> WaitForLinesRemove();
    Core::Tasks::Task<> WaitForCellsAdded();
    int LinesRemoving() const { return _linesRemoving; }

    void ResetStyle(bool resetCells);
    // The cells of the running board made again at the scroll controller's
    // cell side, as the board stands (no appearance); nothing before a
    // board.
    void RelayoutCells();
    void SelectBackground();
    // Fades the white cover out and then sends GameViewShowed; nothing when
    // the cover is off or already fading.
    void AnimateAppear() override;
    void SkipAppearAnimation() override;
    void HideBoard() override;

    // The handlers of the game events; the hub awaits their tasks.
    Core::Tasks::Task<> GameEventsOnCellsAdded(Core::Tasks::CancellationToken ct,
                                               Gameplay::CellsAddedEventData data);
    Core::Tasks::Task<> GameEventsOnRowsRemoved(Core::Tasks::CancellationToken ct,
                                                Gameplay::RowsRemovedData data);
    Core::Tasks::Task<> GameEventsOnMatch(Core::Tasks::CancellationToken ct, Gameplay::MatchEventData data);
    Core::Tasks::Task<> GameEventsOnCellsCollapsed(Core::Tasks::CancellationToken ct,
                                                   Gameplay::CellsCollapsedEventData data);

private:
    // Coroutine bodies; `self` keeps the controller alive while they wait.
    static Core::Tasks::Task<> InitModelAsync(std::shared_ptr<BoardViewController> self,
                                              std::shared_ptr<Gameplay::IBoardInfo> board);
    static Core::Tasks::Task<> CellsAdded(std::shared_ptr<BoardViewController> self,
                                          Core::Tasks::CancellationToken ct,
                                          Gameplay::CellsAddedEventData data);
    static Core::Tasks::Task<> RowsRemoved(std::shared_ptr<BoardViewController> self,
                                           Core::Tasks::CancellationToken ct, Gameplay::RowsRemovedData data);
    static Core::Tasks::Task<> Match(std::shared_ptr<BoardViewController> self,
                                     Core::Tasks::CancellationToken ct, Gameplay::MatchEventData data);
    static Core::Tasks::Task<> CellsCollapsed(std::shared_ptr<BoardViewController> self,
                                              Core::Tasks::CancellationToken ct,
                                              Gameplay::CellsCollapsedEventData data);

    void InitModel(std::shared_ptr<Gameplay::IBoardInfo> board);
    void MakeGridTexture();
    void FreeGridTexture();
    void UpdateScrollCount();
    void HintHighlight(Gameplay::CellId cellA, Gameplay::CellId cellB, bool skipAnimation, float delay);
    void AnimateShake(Gameplay::CellId from, Gameplay::CellId to, float duration);
    void ScrollToCell(Gameplay::CellId id);
    void AfterAddAnimationFinished(const Gameplay::CellsAddedEventData& data);
    void RemoveCellViews(const std::vector<Gameplay::CellId>& cells);
    void DisplaceCellViews(const Gameplay::RowsRemovedData& data);
    bool HasView(Gameplay::CellId id) const;

    bool _isAdditionAnimationActive = false;
    BoardViewControllerViews _uiData;
    BoardViewControllerServices _services;
    bool _useMatchAnimation = false;
    std::shared_ptr<Gameplay::IBoardInfo> _board;
    Engine::CanvasGroup* _winWhite = nullptr;
    Engine::RectTransform* _winRays = nullptr;
    Engine::Image* _whiteHider = nullptr;
    bool _gameViewShowedSent = false;
    // While the InitModel handler runs; counts the boards it was given.
    bool _inInitModel = false;
    std::uint32_t _initModelCount = 0;
    Engine::Image* _background = nullptr;
    Engine::Image* _borders = nullptr;
    Engine::RawImage* _grid = nullptr;
    BoardViewBackground* _customBackground = nullptr;
    Engine::GameObject* _root = nullptr;
    std::shared_ptr<Engine::Texture2D> _gridTexture;
    int _linesRemoving = 0;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    std::shared_ptr<IBoardStyleProvider> _style;
    Engine::RectTransform* _scrollContent = nullptr;
    Engine::GameObject* _canvas = nullptr;
    std::shared_ptr<GameUi::BoardView> _boardView;
    Engine::Tween _appearTween;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::GameUi
