#include "session/signals/SignalsToGameplay.h"

#include <utility>

namespace Corvane::Tallyrun::Gameplay {

SignalsToGameplay::SignalsToGameplay() = default;
SignalsToGameplay::~SignalsToGameplay() = default;

Base::Subscription SignalsToGameplay::SubscribeCellClicked(std::function<void(CellId)> handler) {
    return handler ? _cellClicked.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeCellDrag(std::function<void(CellId, bool)> handler) {
    return handler ? _cellDrag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeCellStartDrag(std::function<void(CellId)> handler) {
    return handler ? _cellStartDrag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeCellSelectDrag(std::function<void(CellId, bool)> handler) {
    return handler ? _cellSelectDrag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeCellUndrag(std::function<void(CellId)> handler) {
    return handler ? _cellUndrag.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeAddPointsClick(std::function<void()> handler) {
    return handler ? _addPointsClick.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeHint(std::function<void(bool)> handler) {
    return handler ? _hint.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeForceGameOver(std::function<void()> handler) {
    return handler ? _forceGameOver.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeForceGameOverModules(std::function<void()> handler) {
    return handler ? _forceGameOverModules.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeForceSecondChance(std::function<void()> handler) {
    return handler ? _forceSecondChance.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeForceAddPoints(std::function<void(int)> handler) {
    return handler ? _forceAddPoints.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeTutorialForceComplete(std::function<void()> handler) {
    return handler ? _tutorialForceComplete.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeTutorialRestart(std::function<void()> handler) {
    return handler ? _tutorialRestart.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeUnselectCells(std::function<void(UnselectReason)> handler) {
    return handler ? _unselectCells.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeGameWindowFocus(std::function<void(bool)> handler) {
    return handler ? _gameWindowFocus.Subscribe(std::move(handler)) : Base::Subscription();
}

Base::Subscription SignalsToGameplay::SubscribeForceClearField(std::function<void()> handler) {
    return handler ? _forceClearField.Subscribe(std::move(handler)) : Base::Subscription();
}

void SignalsToGameplay::SendCellClick(CellId id) {
    _cellClicked.Invoke(id);
}

void SignalsToGameplay::SendCellDrag(CellId id, bool isNeighbours) {
    _cellDrag.Invoke(id, isNeighbours);
}

void SignalsToGameplay::SendCellStartDrag(CellId id) {
    _cellStartDrag.Invoke(id);
}

void SignalsToGameplay::SendCellSelectDrag(CellId id, bool isNeighbour) {
    _cellSelectDrag.Invoke(id, isNeighbour);
}

void SignalsToGameplay::SendCellUndrag(CellId id) {
    _cellUndrag.Invoke(id);
}

void SignalsToGameplay::SendAddPointsClick() {
    _addPointsClick.Invoke();
}

void SignalsToGameplay::SendHint(bool isOnboarding) {
    _hint.Invoke(isOnboarding);
}

void SignalsToGameplay::SendForceGameOver() {
    _forceGameOver.Invoke();
}

void SignalsToGameplay::SendForceGameOverModules() {
    _forceGameOverModules.Invoke();
}

void SignalsToGameplay::SendForceSecondChance() {
    _forceSecondChance.Invoke();
}

void SignalsToGameplay::SendForceAddPoints(int count) {
    _forceAddPoints.Invoke(count);
}

void SignalsToGameplay::SendTutorialForceComplete() {
    _tutorialForceComplete.Invoke();
}

void SignalsToGameplay::SendTutorialRestart() {
    _tutorialRestart.Invoke();
}

void SignalsToGameplay::SendUnselectCells(UnselectReason reason) {
    _unselectCells.Invoke(reason);
}

void SignalsToGameplay::SendGameWindowFocus(bool isFocus) {
    _gameWindowFocus.Invoke(isFocus);
}

void SignalsToGameplay::SendForceClearField() {
    _forceClearField.Invoke();
}

} // namespace Corvane::Tallyrun::Gameplay
