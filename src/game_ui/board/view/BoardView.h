#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellAndPos.h"
#include "board/model/CellId.h"
#include "board/model/CellPos.h"
#include "board/model/MatchType.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "session/api/IBoardTouchTargets.h"
#include "session/api/IBoardView.h"
#include "session/api/NewCellAppearInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}

namespace Corvane::Tallyrun::Economy {
class IRemoteBoolParams;
}

namespace Corvane::Tallyrun::Gameplay {
struct CellsAddedEventData;
}

namespace Corvane::Tallyrun::GameUi {

class CellController;
class CellView;
class ICellViewFactory;
class IBoardStyleProvider;
class IBoardStyleProviderCreator;
class ScreenImprovementsWrapper;

// The board's cell views: one cell controller per cell id, views from the
// pooling factory, and the match line and coloured bursts between matched
// cells. It receives cell data and positions and never reads the board's
// rules. Cells are placed in the factory's cells rectangle by the cell side
// CreateViews is given (the scroll controller's). Main thread only.
//
// Operations that name a cell need a view for it: an id without one throws
// ArgumentException naming "id" (check ContainsView where one may be
// missing). As IBoardView and IBoardTouchTargets, the screens around the
// board place things by its views and the tutorial's input rules switch
// which of them take touches.
class BoardView final : public IBoardView, public IBoardTouchTargets {
public:
    static constexpr float NewAppearAnimationTotalTime = 1.0f;
    using ViewMap = std::unordered_map<Gameplay::CellId, std::shared_ptr<CellController>>;

    // The flags are read once, here; `remoteParams` is read for the fast
    // appear on every Appear. `factory` must not be null; `remoteParams` may
    // be null (the fast appear off) and `gameModelManager` too (no game
    // type: added cells go on top).
    BoardView(std::shared_ptr<ICellViewFactory> factory, IBoardStyleProviderCreator& styleProviderCreator,
              const ScreenImprovementsWrapper& screenImprovements,
              std::shared_ptr<const Economy::IRemoteBoolParams> remoteParams,
              std::shared_ptr<const Data::IGameModelManager> gameModelManager);
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // Null before the first CreateViews.
    const ViewMap* Views() const { return _views ? &*_views : nullptr; }
    const std::shared_ptr<IBoardStyleProvider>& Style() const { return _style; }
    const std::shared_ptr<ICellViewFactory>& Factory() const { return _cellViewFactory; }
    float CellViewSize() const { return _cellViewSize; }

    // Lookups.
    bool ContainsView(Gameplay::CellId id) const;
    std::int32_t ViewsCount() const;
    // Null when the id has no view.
    CellController* GetCellView(Gameplay::CellId id) const;
    std::size_t CellViewsCount() const override { return static_cast<std::size_t>(ViewsCount()); }
    Engine::Transform* FindCellView(Gameplay::CellId id) const override;
    Engine::Transform* LastCellView() const override;
    void ForEachCell(const std::function<void(Gameplay::CellId)>& visit) const override;
    // A cell without a view is ignored.
    void SetTouchable(Gameplay::CellId id, bool touchable) override;
    std::optional<Gameplay::CellId> FindCell(const CellController* controller) const;
    // Both need at least one view (InvalidOperationException otherwise).
    Gameplay::CellId GetLastCellId() const;
    Engine::Vector3 GetLastCellPos() const;
    void SetCellView(Gameplay::CellId id, std::shared_ptr<CellController> controller);

    // Building and removing.
    // Releases every view first, then makes one per cell, in order, placed
    // at its position with side `cellViewSize`.
    void CreateViews(const std::vector<Gameplay::CellAndPos>& cells, float cellViewSize);
    // The id's controller, made when it has none (drawn above the other
    // cells, except in the tutorial game).
    CellController& GetOrCreateCellView(Gameplay::CellId id, Gameplay::CellPos pos,
                                        Gameplay::BoardCellPtr data);
    void RemoveCellView(Gameplay::CellId id);
    // Nothing before the first CreateViews.
    void DestroyAllCells();
    // A spare view with id 0, of the cell side.
    CellView* GetDefaultCellView();

    // Forwarded to the id's controller.
    void Select(Gameplay::CellId id);
    void ChangeSelectColor(Gameplay::CellId id, bool isMatchable);
    void DragStart(Gameplay::CellId id);
    void UnselectAnimated(Gameplay::CellId id);
    void Drag(Gameplay::CellId id, bool isNeighbours);
    void Undrag(Gameplay::CellId id);
    void UndragAll();
    void UnselectAll(bool forcedTime);
    void HighlightViaHint(Gameplay::CellId id, bool skipAnimation);
    void DeHighlightViaHint(CellController& controller, bool skipAnimation);
    void HintUnhighlightAll();
    void IdleHint(Gameplay::CellId id);
    void CancelIdleHint(Gameplay::CellId id);
    void CloseCellView(Gameplay::CellId id, bool withHammer);
    void CloseCellViewAnimated(Gameplay::CellId id);
    // `onComplete` is handed to every listed cell.
    void OnRemoveNumberBonusAnimation(const std::vector<Gameplay::CellId>& ids,
                                      const std::function<void()>& onComplete);
    void DestroyCell(Gameplay::CellId id, float animDelay);
    void SetPosition(Gameplay::CellId id, Gameplay::CellPos pos);
    void AnimatePositionForCollapse(Gameplay::CellId id, Gameplay::CellPos pos, float time,
                                    Engine::Ease ease);
    // Starts the cell's shuffle move, then throws NotImplementedException:
    // the shuffle is unfinished and no game event leads to it.
    void AnimatePositionForShuffle(Gameplay::CellId id, Gameplay::CellPos pos, float time, Engine::Ease ease,
                                   bool disableBackground);
    void AnimateShake(Gameplay::CellId id, float duration);
    void ResetStateStyleAll();

    // Animations with their own timing.
    // Starts the cell's appear and answers how long it takes, in seconds.
    float Appear(const NewCellAppearInfo& info, Gameplay::BoardCellPtr data);
    // Scans the add's old cells; answers the larger of `maxTime` and the
    // longest scan.
    float Scan(const Gameplay::CellsAddedEventData& cellsAddedData, float maxTime);
    // The line between two matched cells (two half lines for a row-to-row
    // match) and, with the coloured match animation, a burst on each.
    void PlayCellMatchLineAnimation(Gameplay::CellId a, Gameplay::CellId b, Gameplay::MatchType matchType);

private:
    CellController& Controller(Gameplay::CellId id) const;
    std::shared_ptr<CellController> CreateController(CellView* view, const Gameplay::BoardCellPtr& cell,
                                                     Gameplay::CellPos pos);
    // Empty before the first CreateViews.
    const ViewMap& Entries() const;

    std::optional<ViewMap> _views;
    std::shared_ptr<IBoardStyleProvider> _style;
    bool _useNewAddAnimation;
    std::shared_ptr<ICellViewFactory> _cellViewFactory;
    bool _useColoredMatchAnimation;
    std::shared_ptr<const Economy::IRemoteBoolParams> _extendedParamsProvider;
    std::shared_ptr<const Data::IGameModelManager> _gameModelManager;
    float _cellViewSize = 0;
};

} // namespace Corvane::Tallyrun::GameUi
