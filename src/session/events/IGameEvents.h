/*
 * The listening side of the game's events, with a raising counterpart for each in
 * IGameEventsInvoker. Events come in two forms: a plain handler returns nothing, while an
 * asynchronous one takes a cancellation token before any data and returns a task that the raise
 * waits for.
 */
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

// Subscribing to the game event hub. A subscription lasts until its token
// goes, so a destroyed subscriber is never called; the same handler
// subscribed twice is called twice. An empty handler subscribes nothing. The
// hub outlives every game scene: a scene's objects drop their tokens when
// they are disposed.
class IGameEvents {
public:
    virtual ~IGameEvents() = default;

    // Marked nodiscard because a subscription dropped on return ends at once and its handler would
    // not hear the event.
    [[nodiscard]] virtual Base::Subscription SubscribeGameStarted(Base::Event<>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeStepBegin(Base::Event<std::uint32_t>::Handler handler) = 0;
    // The raise is complete only when every handler's task is, so a slow handler holds up whoever
    // awaits it.
    [[nodiscard]] virtual Base::Subscription SubscribeGameFinishing(AsyncEvent<>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeGameFinished(AsyncEvent<GameFinishedData>::Handler handler) = 0;
    // A handler with nothing to wait for returns a completed task, as the digit counter does.
    [[nodiscard]] virtual Base::Subscription SubscribeMatch(AsyncEvent<MatchEventData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeMissMatch(Base::Event<>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeGameExit(Base::Event<>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeRowRemovalProcessed(Base::Event<RowRemovalProcessedData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeBoardActions(AsyncEvent<BoardActionEventsData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeRowsRemoved(AsyncEvent<RowsRemovedData>::Handler handler) = 0;
    // The digit counter recounts the board here, since new cells can bring back digits that were
    // gone.
    [[nodiscard]] virtual Base::Subscription
    SubscribeCellsAdded(AsyncEvent<CellsAddedEventData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeCellsShuffled(AsyncEvent<CellsShuffledEventData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeCellsCollapsed(AsyncEvent<CellsCollapsedEventData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeFieldCleanedUi(AsyncEvent<FieldCleanedData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription
    SubscribeFieldCleaned(AsyncEvent<FieldCleanedData>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeAddClickedPrepare(AsyncEvent<>::Handler handler) = 0;
    [[nodiscard]] virtual Base::Subscription SubscribeAddClicked(AsyncEvent<>::Handler handler) = 0;
    // The handlers share one data object, so a change made by one is seen by those called after
    // it.
    [[nodiscard]] virtual Base::Subscription
    SubscribeExternalOnboarding(Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) = 0;
    // A plain handler although the raise returns a task: asynchronous work started in it is not
    // waited for.
    [[nodiscard]] virtual Base::Subscription
    SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
