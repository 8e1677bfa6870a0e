/*
 * Stands in for the game on the receiving side of the input signals and keeps what it is sent as a
 * list of texts. The order of the list is the order of the calls, so a test can compare a whole
 * gesture at once.
 */
#pragma once

#include "session/api/ISignalsToGameplaySender.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi::Testing {

// Writes the cell signals as short texts ("Click 3", "Drag 4 true",
// "Unselect 12"); the rest are not sent by the board's input.
class RecordingGameplaySignals final : public Gameplay::ISignalsToGameplaySender {
public:
    // Grows with each recorded signal and is not emptied by the class itself.
    std::vector<std::string> Sent;

    void SendCellClick(Gameplay::CellId id) override { Sent.push_back("Click " + id.ToString()); }
    void SendCellDrag(Gameplay::CellId id, bool isNeighbours) override {
        Sent.push_back("Drag " + id.ToString() + (isNeighbours ? " true" : " false"));
    }
    void SendCellStartDrag(Gameplay::CellId id) override { Sent.push_back("StartDrag " + id.ToString()); }
    void SendCellSelectDrag(Gameplay::CellId id, bool isNeighbour) override {
        Sent.push_back("SelectDrag " + id.ToString() + (isNeighbour ? " true" : " false"));
    }
    void SendCellUndrag(Gameplay::CellId id) override { Sent.push_back("Undrag " + id.ToString()); }
    // The reason is written as its enum number, so reordering that enum changes the expected
    // texts.
    void SendUnselectCells(Gameplay::UnselectReason reason) override {
        Sent.push_back("Unselect " + std::to_string(static_cast<int>(reason)));
    }
    void SendAddPointsClick() override { Sent.push_back("AddPoints"); }
    // The flag is dropped: both values give "Hint".
    void SendHint(bool) override { Sent.push_back("Hint"); }
    // From here on calls leave no trace in Sent.
    void SendForceGameOver() override {}
    void SendForceGameOverModules() override {}
    void SendForceSecondChance() override {}
    void SendForceAddPoints(int) override {}
    void SendTutorialForceComplete() override {}
    void SendTutorialRestart() override {}
    void SendGameWindowFocus(bool) override {}
    void SendForceClearField() override {}
};

} // namespace Corvane::Tallyrun::GameUi::Testing
