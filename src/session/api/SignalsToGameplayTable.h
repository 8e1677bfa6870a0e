#pragma once

#include "board/model/CellId.h"
#include "session/api/SignalBus.h"
#include "session/api/UnselectReason.h"

// The signals to gameplay, one row each (see SignalBus.h): name, send,
// parameters, their names. Subscribe<Name> receives what the send sends.
#define TALLYRUN_SIGNALS_TO_GAMEPLAY(SIGNAL)                                                                 \
    SIGNAL(CellClicked, SendCellClick, (CellId id), (id))                                                    \
    SIGNAL(CellDrag, SendCellDrag, (CellId id, bool isNeighbours), (id, isNeighbours))                       \
    SIGNAL(CellStartDrag, SendCellStartDrag, (CellId id), (id))                                              \
    SIGNAL(CellSelectDrag, SendCellSelectDrag, (CellId id, bool isNeighbour), (id, isNeighbour))             \
    SIGNAL(CellUndrag, SendCellUndrag, (CellId id), (id))                                                    \
    SIGNAL(AddPointsClick, SendAddPointsClick, (), ())                                                       \
    SIGNAL(Hint, SendHint, (bool isOnboarding), (isOnboarding))                                              \
    SIGNAL(ForceGameOver, SendForceGameOver, (), ())                                                         \
    SIGNAL(ForceGameOverModules, SendForceGameOverModules, (), ())                                           \
    SIGNAL(ForceSecondChance, SendForceSecondChance, (), ())                                                 \
    SIGNAL(ForceAddPoints, SendForceAddPoints, (int count), (count))                                         \
    SIGNAL(TutorialForceComplete, SendTutorialForceComplete, (), ())                                         \
    SIGNAL(TutorialRestart, SendTutorialRestart, (), ())                                                     \
    SIGNAL(UnselectCells, SendUnselectCells, (UnselectReason reason), (reason))                              \
    SIGNAL(GameWindowFocus, SendGameWindowFocus, (bool isFocus), (isFocus))                                  \
    SIGNAL(ForceClearField, SendForceClearField, (), ())
