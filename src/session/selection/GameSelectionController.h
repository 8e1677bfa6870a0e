#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "board/model/MatchInfo.h"
#include "core/api/IHapticProvider.h"
#include "economy/api/IBoosterFacade.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "session/api/IBoardScrollController.h"
#include "session/api/IBoardViewController.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/TouchTypeInfo.h"
#include "session/api/UnselectReason.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IOnboardingAnalyticsWrapper.h"
#include "session/state/RuntimeGameData.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// Turns the board's touch signals into the player's two-cell choice: a first
// cell, a pair handed on as Match, a blocked pair handed on as
// OnUnsuccessfulMatch, or a new selection. It never changes the board. Main
// thread only; lives as long as the game controller that made it.
class GameSelectionController {
public:
    // Everything but the signals, the touch info and the boosters may be
    // null: feedback without a receiver is skipped.
    struct Services {
        std::shared_ptr<ISignalsToGameplayReceiver> SignalsToGameplayReceiver;
        std::shared_ptr<ISignalsToViewSender> SignalsToViewSender;
        std::shared_ptr<const GameUi::TouchTypeInfo> TouchTypeInfo;
        std::shared_ptr<const Boosters::IBoosterFacade> BoosterFacade;
        std::shared_ptr<Boosters::IHammerBoosterController> HammerBoosterController;
        std::shared_ptr<Platform::IOnboardingAnalyticsWrapper> OnboardingAnalytics;
        std::shared_ptr<Haptic::IHapticProvider> HapticProvider;
        std::shared_ptr<Sound::IPlaybackController> Sounds;
        std::shared_ptr<GameUi::IBoardScrollController> BoardScrollController;
        std::shared_ptr<const GameUi::IBoardViewController> BoardViewController;
        std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParamsProvider;
    };

    // A null data throws ArgumentNullException("data"); a missing receiver,
    // view sender, touch info or booster facade throws naming it. A null
    // hammer, onboarding analytics, haptics, sounds or extended parameters
    // gets its null object; the two board view services may stay null.
    GameSelectionController(std::shared_ptr<RuntimeGameData> data, Services services);
    GameSelectionController(const GameSelectionController&) = delete;
    GameSelectionController& operator=(const GameSelectionController&) = delete;
    ~GameSelectionController() { Dispose(); }

    // Drops the subscriptions to the signals; later signals reach nothing.
    void Dispose();

    // (info, withHammer): a pair with a clear path, or one hammered cell.
    Base::Event<const MatchInfo&, bool> Match;
    // (first, second): matching digits whose path is blocked.
    Base::Event<CellId, CellId> OnUnsuccessfulMatch;

    void OnCellClicked(CellId cellId);
    void OnCellStartDrag(CellId id);
    void OnCellDrag(CellId id, bool isNeighbours);
    void OnCellSelectDrag(CellId id, bool isNeighbours);
    void OnCellUndrag(CellId id);
    void UnselectCells(UnselectReason reason);
    void GameWindowFocus(bool isFocus);

    // The hint: highlights a pair (tryPair when it still matches, else the
    // board's first, unless tryPair was given and must not be replaced) and
    // returns it at once, the highlight coming when scrolling stops. Without
    // a pair it points at the add button, after delayOnAdd only the first
    // time since the last unselect.
    std::optional<std::pair<CellId, CellId>>
    TryToHighlightPair(float delayOnAdd, bool replacePairOnExpiration,
                       std::optional<std::pair<CellId, CellId>> tryPair = std::nullopt);
    void SendAddShowAnimation(float delay);

private:
    bool IsTouchIgnored() const;
    bool IsInputAllowedFor(CellId cell) const;
    void Select(CellId cell, UnselectReason reason);
    void SelectFirst(const BoardCellPtr& cell, CellPos position);
    void OnSameCellClicked(const BoardCellPtr& cell, CellPos position);
    void Hammer(const BoardCellPtr& cell);
    void WhenScrollingStopped(std::function<void()> action);
    void PlaySound(std::string_view id, float delay) const;

    std::shared_ptr<RuntimeGameData> _data;
    Services _services;
    bool _isNeedShowNoPairAnimations = true;
    std::vector<Base::Subscription> _subscriptions;
    // Pending scroll waits; each drops itself after its first stop.
    std::vector<std::shared_ptr<Base::Subscription>> _scrollWaits;
};

} // namespace Corvane::Tallyrun::Gameplay
