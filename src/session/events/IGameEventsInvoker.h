#pragma once

#include "base/Subscription.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "economy/api/BoosterType.h"
#include "session/events/AsyncEvent.h"
#include "session/events/GameEventData.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Raising the game event hub's events, on the main thread. An asynchronous
// event (one that takes a token) starts every handler and completes when all
// have, as AsyncEvent says; the hub only passes the token on. A plain event
// calls its handlers at once and a throwing one ends the raise, the error
// reaching the raiser, except for BoosterClicked, whose error goes into the
// returned task instead.
class IGameEventsInvoker {
public:
    virtual ~IGameEventsInvoker() = default;

    virtual void InvokeGameStarted() = 0;
    virtual void InvokeStepBegin(std::uint32_t data) = 0;
    virtual Core::Tasks::Task<> InvokeGameFinishing(Core::Tasks::CancellationToken ct) = 0;
    virtual Core::Tasks::Task<> InvokeGameFinished(Core::Tasks::CancellationToken ct,
                                                   GameFinishedData data) = 0;
    virtual Core::Tasks::Task<> InvokeMatch(Core::Tasks::CancellationToken ct, MatchEventData data) = 0;
    virtual void InvokeMissMatch() = 0;
    virtual void InvokeGameExit() = 0;
    virtual void InvokeRowRemovalProcessed(RowRemovalProcessedData data) = 0;
    virtual Core::Tasks::Task<> InvokeBoardActions(Core::Tasks::CancellationToken ct,
                                                   BoardActionEventsData data) = 0;
    virtual Core::Tasks::Task<> InvokeRowsRemoved(Core::Tasks::CancellationToken ct,
                                                  RowsRemovedData data) = 0;
    virtual Core::Tasks::Task<> InvokeCellsAdded(Core::Tasks::CancellationToken ct,
                                                 CellsAddedEventData data) = 0;
    virtual Core::Tasks::Task<> InvokeCellsShuffled(Core::Tasks::CancellationToken ct,
                                                    CellsShuffledEventData data) = 0;
    virtual Core::Tasks::Task<> InvokeCellsCollapsed(Core::Tasks::CancellationToken ct,
                                                     CellsCollapsedEventData data) = 0;
    virtual Core::Tasks::Task<> InvokeFieldCleanedUi(Core::Tasks::CancellationToken ct,
                                                     FieldCleanedData data) = 0;
    virtual Core::Tasks::Task<> InvokeFieldCleaned(Core::Tasks::CancellationToken ct,
                                                   FieldCleanedData data) = 0;
    virtual Core::Tasks::Task<> InvokeAddClickedPrepare(Core::Tasks::CancellationToken ct) = 0;
    virtual Core::Tasks::Task<> InvokeAddClicked(Core::Tasks::CancellationToken ct) = 0;
    // Makes one ExternalOnboardingData for all handlers, and none without handlers.
    virtual void InvokeExternalOnboarding() = 0;
    virtual Core::Tasks::Task<> InvokeBoosterClicked(Boosters::BoosterType boosterType) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
