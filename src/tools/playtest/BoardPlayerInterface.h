#pragma once

#include "board/generators/CellsGenerator.h"
#include "board/model/BoardModel.h"

#include <utility>

namespace Corvane::Tallyrun::Tools::PlayTest {

// The board as a player sees it during one play-test game, with the adds
// the game has left. Holds the model and the re-deal's workspace by
// reference: both must outlive it.
class BoardPlayerInterface {
public:
    // A null model throws ArgumentNullException("model").
    BoardPlayerInterface(Gameplay::BoardModel* model, int addsCount,
                         Gameplay::CellsGenerator::Workspace& redeal);

    int AddsCount() const { return _addsCount; }
    void SetAddsCount(int addsCount) { _addsCount = addsCount; }
    // The adds granted at construction.
    int MaxCount() const { return _maxCount; }
    Gameplay::IBoardInfo& Board() { return *_board; }
    const Gameplay::IBoardInfo& Board() const { return *_board; }

    // Tests the two cells and applies the result; returns it with the
    // board's events. A pair the match rule refuses changes nothing.
    std::pair<Gameplay::MatchInfo, Gameplay::BoardActionEvents> PerformMatch(const Gameplay::BoardCellPtr& a,
                                                                             const Gameplay::BoardCellPtr& b);
    // One add step through the pair-saving add with 20 new digits, drawn
    // from the board's own random source. Without adds left it throws
    // InvalidOperationException("Adds count is {0}").
    Gameplay::BoardActionEvents DuplicateNonClosedCells();

private:
    Gameplay::BoardModel* _board;
    Gameplay::CellsGenerator::Workspace& _redeal;
    int _addsCount;
    int _maxCount;
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
