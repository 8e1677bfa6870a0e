#include "session/events/GameEvents.h"

#include <exception>
#include <utility>

namespace Corvane::Tallyrun::Gameplay {

GameEvents::GameEvents() = default;
GameEvents::~GameEvents() = default;

Base::Subscription GameEvents::SubscribeGameStarted(Base::Event<>::Handler handler) {
    return handler ? _gameStarted.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeStepBegin(Base::Event<std::uint32_t>::Handler handler) {
    return handler ? _stepBegin.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeGameFinishing(AsyncEvent<>::Handler handler) {
    return handler ? _gameFinishing.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeGameFinished(AsyncEvent<GameFinishedData>::Handler handler) {
    return handler ? _gameFinished.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeMatch(AsyncEvent<MatchEventData>::Handler handler) {
    return handler ? _match.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeMissMatch(Base::Event<>::Handler handler) {
    return handler ? _missMatch.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeGameExit(Base::Event<>::Handler handler) {
    return handler ? _gameExit.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription
GameEvents::SubscribeRowRemovalProcessed(Base::Event<RowRemovalProcessedData>::Handler handler) {
    return handler ? _rowRemovalProcessed.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeBoardActions(AsyncEvent<BoardActionEventsData>::Handler handler) {
    return handler ? _boardActions.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeRowsRemoved(AsyncEvent<RowsRemovedData>::Handler handler) {
    return handler ? _rowsRemoved.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeCellsAdded(AsyncEvent<CellsAddedEventData>::Handler handler) {
    return handler ? _cellsAdded.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeCellsShuffled(AsyncEvent<CellsShuffledEventData>::Handler handler) {
    return handler ? _cellsShuffled.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeCellsCollapsed(AsyncEvent<CellsCollapsedEventData>::Handler handler) {
    return handler ? _cellsCollapsed.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeFieldCleanedUi(AsyncEvent<FieldCleanedData>::Handler handler) {
    return handler ? _fieldCleanedUi.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeFieldCleaned(AsyncEvent<FieldCleanedData>::Handler handler) {
    return handler ? _fieldCleaned.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeAddClickedPrepare(AsyncEvent<>::Handler handler) {
    return handler ? _addClickedPrepare.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeAddClicked(AsyncEvent<>::Handler handler) {
    return handler ? _addClicked.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeExternalOnboarding(
    Base::Event<std::shared_ptr<ExternalOnboardingData>>::Handler handler) {
    return handler ? _externalOnboarding.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription GameEvents::SubscribeBoosterClicked(Base::Event<Boosters::BoosterType>::Handler handler) {
    return handler ? _boosterClicked.Subscribe(std::move(handler)) : Base::Subscription();
}

void GameEvents::InvokeGameStarted() {
    _gameStarted.Invoke();
}

void GameEvents::InvokeStepBegin(std::uint32_t data) {
    _stepBegin.Invoke(std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeGameFinishing(Core::Tasks::CancellationToken ct) {
    return _gameFinishing.Invoke(std::move(ct));
}

Core::Tasks::Task<> GameEvents::InvokeGameFinished(Core::Tasks::CancellationToken ct, GameFinishedData data) {
    return _gameFinished.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeMatch(Core::Tasks::CancellationToken ct, MatchEventData data) {
    return _match.Invoke(std::move(ct), std::move(data));
}

void GameEvents::InvokeMissMatch() {
    _missMatch.Invoke();
}

void GameEvents::InvokeGameExit() {
    _gameExit.Invoke();
}

void GameEvents::InvokeRowRemovalProcessed(RowRemovalProcessedData data) {
    _rowRemovalProcessed.Invoke(std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeBoardActions(Core::Tasks::CancellationToken ct,
                                                   BoardActionEventsData data) {
    return _boardActions.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeRowsRemoved(Core::Tasks::CancellationToken ct, RowsRemovedData data) {
    return _rowsRemoved.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeCellsAdded(Core::Tasks::CancellationToken ct,
                                                 CellsAddedEventData data) {
    return _cellsAdded.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeCellsShuffled(Core::Tasks::CancellationToken ct,
                                                    CellsShuffledEventData data) {
    return _cellsShuffled.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeCellsCollapsed(Core::Tasks::CancellationToken ct,
                                                     CellsCollapsedEventData data) {
    return _cellsCollapsed.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeFieldCleanedUi(Core::Tasks::CancellationToken ct,
                                                     FieldCleanedData data) {
    return _fieldCleanedUi.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeFieldCleaned(Core::Tasks::CancellationToken ct, FieldCleanedData data) {
    return _fieldCleaned.Invoke(std::move(ct), std::move(data));
}

Core::Tasks::Task<> GameEvents::InvokeAddClickedPrepare(Core::Tasks::CancellationToken ct) {
    return _addClickedPrepare.Invoke(std::move(ct));
}

Core::Tasks::Task<> GameEvents::InvokeAddClicked(Core::Tasks::CancellationToken ct) {
    return _addClicked.Invoke(std::move(ct));
}

void GameEvents::InvokeExternalOnboarding() {
    if (_externalOnboarding.Empty()) {
        return;
    }
    _externalOnboarding.Invoke(std::make_shared<ExternalOnboardingData>());
}

Core::Tasks::Task<> GameEvents::InvokeBoosterClicked(Boosters::BoosterType boosterType) {
    try {
        _boosterClicked.Invoke(boosterType);
    } catch (...) {
        return Core::Tasks::Task<>::FromException(std::current_exception());
    }
    return Core::Tasks::CompletedTask();
}

} // namespace Corvane::Tallyrun::Gameplay
