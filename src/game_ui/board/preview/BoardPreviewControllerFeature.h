#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "board/model/CellPos.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}
namespace Corvane::Tallyrun::Gameplay {
class IBoardInfo;
class IGameEvents;
class IGameUiLocker;
class ISignalsToViewReceiver;
struct CellsAddedEventData;
struct MatchEventData;
struct RowsRemovedData;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

class CellPreviewController;
class CellView;
class IBoardStyleProvider;
class ICellViewFactory;

// Faint copies, behind the board's last cell, of the digits the next add
// would append: one per open cell in reading order, styled as the next
// generation. They follow the game (matched cells lose theirs, removed rows
// pull them up, an add rebuilds them flying out of their cells) and lock
// the board's input while they move. Nothing in the game makes one; it
// lives until the game's exit.
class BoardPreviewControllerFeature {
public:
    static constexpr float AppearAnimationFlyTime = 0.15f;
    static constexpr float AppearAnimationTotalTime = 1.0f;
    static constexpr float AppearDelayTotalTime = 0.85f;
    static constexpr float FieldClearUnlockTime = 0.3f;
    static constexpr float RowsRemovedUnlockTime = 0.15f;

    // Every field is required; the references must outlive the feature.
    struct Services {
        std::shared_ptr<Gameplay::ISignalsToViewReceiver> Receiver;
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
        std::shared_ptr<Gameplay::IGameUiLocker> Locker;
        std::shared_ptr<Data::IGameModelManager> GameModel;
        ICellViewFactory* Factory = nullptr;
        Utils::IUpdateProvider* Update = nullptr;
        std::function<std::shared_ptr<IBoardStyleProvider>()> Styles;
        std::function<float()> CellSize;
        // The board cell's view, or null.
        std::function<CellView*(Gameplay::CellId)> FindCellView;
        std::function<int()> CellViewsCount;
        // Makes room below the board for this many previews.
        std::function<void(int)> UpdatePreviewSize;
    };

    explicit BoardPreviewControllerFeature(Services services);
    ~BoardPreviewControllerFeature();
    BoardPreviewControllerFeature(const BoardPreviewControllerFeature&) = delete;
    BoardPreviewControllerFeature& operator=(const BoardPreviewControllerFeature&) = delete;

    void DisconnectEvents();
    // The previews in slot order.
    const std::vector<std::unique_ptr<CellPreviewController>>& Previews() const { return _previews; }
    // The slot of the preview of `id`, if it has one.
    std::optional<std::size_t> SlotOf(Gameplay::CellId id) const;

private:
    CellPreviewController* GetPreviewCellView(Gameplay::CellId id);
    CellPreviewController* CreatePreviewCellView(Gameplay::CellId id);
    void DestroyAllCells();
    void DeleteAt(std::size_t slot);
    void MoveLeft(CellPreviewController& preview, int distance);
    Gameplay::CellPos SlotPos(int slot) const;
    void UnlockAfter(float seconds);

    void OnBoardInitialized();
    void OnMatch(const Gameplay::MatchEventData& data);
    void OnCellsAdded();
    void OnAddCellsAnimationShown(const Gameplay::CellsAddedEventData& data);
    void OnRowsRemovedAnimationShown(const Gameplay::RowsRemovedData& data);

    Services _services;
    std::shared_ptr<Gameplay::IBoardInfo> _board;
    std::vector<std::unique_ptr<CellPreviewController>> _previews;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::GameUi
