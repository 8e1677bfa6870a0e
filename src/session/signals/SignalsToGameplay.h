#pragma once

#include "base/Event.h"
#include "session/signals/ISignalsToGameplayReceiver.h"
#include "session/signals/ISignalsToGameplaySender.h"

namespace Corvane::Tallyrun::Gameplay {

// What the player does on and around the board, carried to the game logic.
// A send calls every receiver of that signal at once, in subscription order,
// on the sender's thread; a signal without receivers is lost. A receiver that
// throws ends the send and the error reaches the sender. Subscribing is safe
// from any thread and during a send, which keeps to the receivers it started
// with (a receiver unsubscribed meanwhile is skipped, so a destroyed one is
// never called). One bus per game scene.
class SignalsToGameplay final : public ISignalsToGameplayReceiver, public ISignalsToGameplaySender {
public:
    // Out of line: the many events are made and destroyed in one unit.
    SignalsToGameplay();
    ~SignalsToGameplay() override;
    SignalsToGameplay(const SignalsToGameplay&) = delete;
    SignalsToGameplay& operator=(const SignalsToGameplay&) = delete;

    Base::Subscription SubscribeCellClicked(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeCellDrag(std::function<void(CellId, bool)> handler) override;
    Base::Subscription SubscribeCellStartDrag(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeCellSelectDrag(std::function<void(CellId, bool)> handler) override;
    Base::Subscription SubscribeCellUndrag(std::function<void(CellId)> handler) override;
    Base::Subscription SubscribeAddPointsClick(std::function<void()> handler) override;
    Base::Subscription SubscribeHint(std::function<void(bool)> handler) override;
    Base::Subscription SubscribeForceGameOver(std::function<void()> handler) override;
    Base::Subscription SubscribeForceGameOverModules(std::function<void()> handler) override;
    Base::Subscription SubscribeForceSecondChance(std::function<void()> handler) override;
    Base::Subscription SubscribeForceAddPoints(std::function<void(int)> handler) override;
    Base::Subscription SubscribeTutorialForceComplete(std::function<void()> handler) override;
    Base::Subscription SubscribeTutorialRestart(std::function<void()> handler) override;
    Base::Subscription SubscribeUnselectCells(std::function<void(UnselectReason)> handler) override;
    Base::Subscription SubscribeGameWindowFocus(std::function<void(bool)> handler) override;
    Base::Subscription SubscribeForceClearField(std::function<void()> handler) override;

    void SendCellClick(CellId id) override;
    void SendCellDrag(CellId id, bool isNeighbours) override;
    void SendCellStartDrag(CellId id) override;
    void SendCellSelectDrag(CellId id, bool isNeighbour) override;
    void SendCellUndrag(CellId id) override;
    void SendAddPointsClick() override;
    void SendHint(bool isOnboarding) override;
    void SendForceGameOver() override;
    void SendForceGameOverModules() override;
    void SendForceSecondChance() override;
    void SendForceAddPoints(int count) override;
    void SendTutorialForceComplete() override;
    void SendTutorialRestart() override;
    void SendUnselectCells(UnselectReason reason) override;
    void SendGameWindowFocus(bool isFocus) override;
    void SendForceClearField() override;

private:
    Base::Event<CellId> _cellClicked;
    Base::Event<CellId, bool> _cellDrag;
    Base::Event<CellId> _cellStartDrag;
    Base::Event<CellId, bool> _cellSelectDrag;
    Base::Event<CellId> _cellUndrag;
    Base::Event<> _addPointsClick;
    Base::Event<bool> _hint;
    Base::Event<> _forceGameOver;
    Base::Event<> _forceGameOverModules;
    Base::Event<> _forceSecondChance;
    Base::Event<int> _forceAddPoints;
    Base::Event<> _tutorialForceComplete;
    Base::Event<> _tutorialRestart;
    Base::Event<UnselectReason> _unselectCells;
    Base::Event<bool> _gameWindowFocus;
    Base::Event<> _forceClearField;
};

} // namespace Corvane::Tallyrun::Gameplay
