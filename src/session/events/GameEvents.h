#pragma once

#include "session/events/IGameEvents.h"
#include "session/events/IGameEventsInvoker.h"

namespace Corvane::Tallyrun::Gameplay {

// The game event hub: one object for the whole run, bound under both of its
// interfaces. Its whole state is one subscriber list per event.
class GameEvents final : public IGameEvents, public IGameEventsInvoker {
public:
    // Out of line: the many events are made and destroyed in one unit.
    GameEvents();
    ~GameEvents() override;
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    Base::Subscription SubscribeGameStarted(Base::Event<>::Handler handler) override;
    Base::Subscription SubscribeStepBegin(Base::Event<std::uint32_t>::Handler handler) override;
    Base::Subscription SubscribeGameFinishing(AsyncEvent<>::Handler handler) override;
    Base::Subscription SubscribeGameFinished(AsyncEvent<GameFinishedData>::Handler handler) override;
    Base::Subscription SubscribeMatch(AsyncEvent<MatchEventData>::Handler handler) override;
    Base::Subscription SubscribeMissMatch(Base::Event<>::Handler handler) override;
    Base::Subscription SubscribeGameExit(Base::Event<>::Handler handler) override;
    Base::Subscription
    SubscribeRowRemovalProcessed(Base::Event<RowRemovalProcessedData>::Handler handler) override;
    Base::Subscription SubscribeBoardActions(AsyncEvent<BoardActionEventsData>::Handler handler) override;
    Base::Subscription SubscribeRowsRemoved(AsyncEvent<RowsRemovedData>::Handler handler) override;
    Base::Subscription SubscribeCellsAdded(AsyncEvent<CellsAddedEventData>::Handler handler) override;
    Base::Subscription SubscribeCellsShuffled(AsyncEvent<CellsShuffledEventData>::Handler handler) override;
    Base::Subscription SubscribeCellsCollapsed(AsyncEvent<CellsCollapsedEventData>::Handler handler) override;
    Base::Subscription SubscribeFieldCleanedUi(AsyncEvent<FieldCleanedData>::Handler handler) override;
    Base::Subscription SubscribeFieldCleaned(AsyncEvent<FieldCleanedData>::Handler handler) override;
    Base::Subscription SubscribeAddClickedPrepare(AsyncEvent<>::Handler handler) override;
    Base::Subscription SubscribeAddClicked(AsyncEvent<>::Handler handler) override;
    Base::Subscription SubscribeExternalOnboarding(
        Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) override;
    Base::Subscription SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) override;

    void InvokeGameStarted() override;
    void InvokeStepBegin(std::uint32_t data) override;
    Core::Tasks::Task<> InvokeGameFinishing(Core::Tasks::CancellationToken ct) override;
    Core::Tasks::Task<> InvokeGameFinished(Core::Tasks::CancellationToken ct, GameFinishedData data) override;
    Core::Tasks::Task<> InvokeMatch(Core::Tasks::CancellationToken ct, MatchEventData data) override;
    void InvokeMissMatch() override;
    void InvokeGameExit() override;
    void InvokeRowRemovalProcessed(RowRemovalProcessedData data) override;
    Core::Tasks::Task<> InvokeBoardActions(Core::Tasks::CancellationToken ct,
                                           BoardActionEventsData data) override;
    Core::Tasks::Task<> InvokeRowsRemoved(Core::Tasks::CancellationToken ct, RowsRemovedData data) override;
    Core::Tasks::Task<> InvokeCellsAdded(Core::Tasks::CancellationToken ct,
                                         CellsAddedEventData data) override;
    Core::Tasks::Task<> InvokeCellsShuffled(Core::Tasks::CancellationToken ct,
                                            CellsShuffledEventData data) override;
    Core::Tasks::Task<> InvokeCellsCollapsed(Core::Tasks::CancellationToken ct,
                                             CellsCollapsedEventData data) override;
    Core::Tasks::Task<> InvokeFieldCleanedUi(Core::Tasks::CancellationToken ct,
                                             FieldCleanedData data) override;
    Core::Tasks::Task<> InvokeFieldCleaned(Core::Tasks::CancellationToken ct, FieldCleanedData data) override;
    Core::Tasks::Task<> InvokeAddClickedPrepare(Core::Tasks::CancellationToken ct) override;
    Core::Tasks::Task<> InvokeAddClicked(Core::Tasks::CancellationToken ct) override;
    void InvokeExternalOnboarding() override;
    Core::Tasks::Task<> InvokeBoosterClicked(Boosters::BoosterType boosterType) override;

private:
    Base::Event<> _gameStarted;
    Base::Event<std::uint32_t> _stepBegin;
    AsyncEvent<> _gameFinishing;
    AsyncEvent<GameFinishedData> _gameFinished;
    AsyncEvent<MatchEventData> _match;
    Base::Event<> _missMatch;
    Base::Event<> _gameExit;
    Base::Event<RowRemovalProcessedData> _rowRemovalProcessed;
    AsyncEvent<BoardActionEventsData> _boardActions;
    AsyncEvent<RowsRemovedData> _rowsRemoved;
    AsyncEvent<CellsAddedEventData> _cellsAdded;
    AsyncEvent<CellsShuffledEventData> _cellsShuffled;
    AsyncEvent<CellsCollapsedEventData> _cellsCollapsed;
    AsyncEvent<FieldCleanedData> _fieldCleanedUi;
    AsyncEvent<FieldCleanedData> _fieldCleaned;
    AsyncEvent<> _addClickedPrepare;
    AsyncEvent<> _addClicked;
    Base::Event<std::shared_ptr<ExternalOnboardingData>> _externalOnboarding;
    Base::Event<Boosters::BoosterType> _boosterClicked;
};

} // namespace Corvane::Tallyrun::Gameplay
