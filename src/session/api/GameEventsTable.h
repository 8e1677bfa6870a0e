#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/AsyncEvent.h"
#include "session/api/GameEventData.h"
#include "session/api/SignalBus.h"

#include <cstdint>

// The game events, one row each (see SignalBus.h): name, raise, parameters,
// their names. EVENT rows are plain events (Base::Event, raise returns
// nothing); AWAITED rows are AsyncEvents, whose raise takes the raiser's
// token first and returns the task of all handlers. ExternalOnboarding and
// BoosterClicked are declared by hand on the interfaces: their raises do
// more than deliver.
#define TALLYRUN_GAME_EVENTS(EVENT, AWAITED)                                                                 \
    EVENT(GameStarted, InvokeGameStarted, (), ())                                                            \
    EVENT(StepBegin, InvokeStepBegin, (std::uint32_t data), (data))                                          \
    AWAITED(GameFinishing, InvokeGameFinishing, (Core::Tasks::CancellationToken ct), (ct))                   \
    AWAITED(GameFinished, InvokeGameFinished, (Core::Tasks::CancellationToken ct, GameFinishedData data),    \
            (ct, data))                                                                                      \
    AWAITED(Match, InvokeMatch, (Core::Tasks::CancellationToken ct, MatchEventData data), (ct, data))        \
    EVENT(MissMatch, InvokeMissMatch, (), ())                                                                \
    EVENT(GameExit, InvokeGameExit, (), ())                                                                  \
    EVENT(RowRemovalProcessed, InvokeRowRemovalProcessed, (RowRemovalProcessedData data), (data))            \
    AWAITED(BoardActions, InvokeBoardActions,                                                                \
            (Core::Tasks::CancellationToken ct, BoardActionEventsData data), (ct, data))                     \
    AWAITED(RowsRemoved, InvokeRowsRemoved, (Core::Tasks::CancellationToken ct, RowsRemovedData data),       \
            (ct, data))                                                                                      \
    AWAITED(CellsAdded, InvokeCellsAdded, (Core::Tasks::CancellationToken ct, CellsAddedEventData data),     \
            (ct, data))                                                                                      \
    AWAITED(CellsShuffled, InvokeCellsShuffled,                                                              \
            (Core::Tasks::CancellationToken ct, CellsShuffledEventData data), (ct, data))                    \
    AWAITED(CellsCollapsed, InvokeCellsCollapsed,                                                            \
            (Core::Tasks::CancellationToken ct, CellsCollapsedEventData data), (ct, data))                   \
    AWAITED(FieldCleanedUi, InvokeFieldCleanedUi,                                                            \
            (Core::Tasks::CancellationToken ct, FieldCleanedData data), (ct, data))                          \
    AWAITED(FieldCleaned, InvokeFieldCleaned, (Core::Tasks::CancellationToken ct, FieldCleanedData data),    \
            (ct, data))                                                                                      \
    AWAITED(AddClickedPrepare, InvokeAddClickedPrepare, (Core::Tasks::CancellationToken ct), (ct))           \
    AWAITED(AddClicked, InvokeAddClicked, (Core::Tasks::CancellationToken ct), (ct))
