/*
 * Lets input and control code raise signals for gameplay without knowing the listeners; the
 * methods correspond to the subscriptions of ISignalsToGameplayReceiver, and none returns a
 * result.
 */
#pragma once

#include "board/model/CellId.h"
#include "session/types/UnselectReason.h"

#include <functional>

namespace Corvane::Tallyrun::Gameplay {

// The sending side of the signals to gameplay.
class ISignalsToGameplaySender {
public:
    virtual ~ISignalsToGameplaySender() = default;

    virtual void SendCellClick(CellId id) = 0;
    virtual void SendCellDrag(CellId id, bool isNeighbours) = 0;
    virtual void SendCellStartDrag(CellId id) = 0;
    // GameSelectionController makes this cell the active one if input is allowed for it.
    virtual void SendCellSelectDrag(CellId id, bool isNeighbour) = 0;
    virtual void SendCellUndrag(CellId id) = 0;
    virtual void SendAddPointsClick() = 0;
    virtual void SendHint(bool isOnboarding) = 0;
    virtual void SendForceGameOver() = 0;
    virtual void SendForceGameOverModules() = 0;
    virtual void SendForceSecondChance() = 0;
    virtual void SendForceAddPoints(int count) = 0;
    virtual void SendTutorialForceComplete() = 0;
    virtual void SendTutorialRestart() = 0;
    // The reason is passed on to the view by GameSelectionController, which also clears the active
    // cell.
    virtual void SendUnselectCells(UnselectReason reason) = 0;
    virtual void SendGameWindowFocus(bool isFocus) = 0;
    virtual void SendForceClearField() = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
