/*
 * Lets gameplay code listen to input and control signals without knowing who sends them. Each
 * method takes a handler for one signal and hands back the token that keeps it subscribed;
 * GameSelectionController, for one, collects its tokens in a list and clears it to stop listening.
 */
#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "session/types/UnselectReason.h"

#include <functional>

namespace Corvane::Tallyrun::Gameplay {

// The receiving side of the signals to gameplay. A subscription lasts until
// its token goes; the same handler subscribed twice is called twice. An empty
// handler subscribes nothing.
class ISignalsToGameplayReceiver {
public:
    virtual ~ISignalsToGameplayReceiver() = default;

    // The result is marked nodiscard because a dropped token is destroyed at once, which would end
    // the subscription before any signal arrives.
    [[nodiscard]] virtual Base::Subscription SubscribeCellClicked(std::function<void(CellId)> handler) = 0;
    // The flag is the isNeighbours value given to SendCellDrag.
    [[nodiscard]] virtual Base::Subscription SubscribeCellDrag(std::function<void(CellId, bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeCellStartDrag(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeCellSelectDrag(std::function<void(CellId, bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeCellUndrag(std::function<void(CellId)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeAddPointsClick(std::function<void()> handler) = 0;
    // The flag is the isOnboarding value given to SendHint.
    [[nodiscard]] virtual Base::Subscription SubscribeHint(std::function<void(bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeForceGameOver(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeForceGameOverModules(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeForceSecondChance(std::function<void()> handler) = 0;
    // The handler receives the count given to SendForceAddPoints.
    [[nodiscard]] virtual Base::Subscription SubscribeForceAddPoints(std::function<void(int)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeTutorialForceComplete(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeTutorialRestart(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeUnselectCells(std::function<void(UnselectReason)> handler) = 0;
    // True means the window has gained focus, false that it has lost it; GameSelectionController
    // adds a board rule on false and removes it on true.
    [[nodiscard]] virtual Base::Subscription SubscribeGameWindowFocus(std::function<void(bool)> handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeForceClearField(std::function<void()> handler) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
