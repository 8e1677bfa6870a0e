/*
 * Carries out a player's two kinds of move on the board model: matching a pair of cells, and an
 * add step that uses up one of the game's adds. Both return the events the board produced.
 */
#include "tools/playtest/BoardPlayerInterface.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/generators/CellsGenerator.h"

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

constexpr int AddCellsCount = 20;

// Called from the initialiser list, so a null model throws before the object exists and the other
// methods can dereference the pointer unchecked.
Gameplay::BoardModel* Checked(Gameplay::BoardModel* model) {
    if (model == nullptr) {
        throw Base::ArgumentNullException("model");
    }
    return model;
}

} // namespace

BoardPlayerInterface::BoardPlayerInterface(Gameplay::BoardModel* model, int addsCount,
                                           Gameplay::CellsGenerator::Workspace& redeal)
    : _board(Checked(model)), _redeal(redeal), _addsCount(addsCount), _maxCount(addsCount) {}

std::pair<Gameplay::MatchInfo, Gameplay::BoardActionEvents>
BoardPlayerInterface::PerformMatch(const Gameplay::BoardCellPtr& a, const Gameplay::BoardCellPtr& b) {
    // The match is worked out first, while both cells are still as the player saw them, and that
    // same result is then applied.
    Gameplay::MatchInfo matchInfo = _board->GetMatchInfo(a, b);
    Gameplay::BoardActionEvents events = _board->PerformMatch(matchInfo);
    return {std::move(matchInfo), std::move(events)};
}

Gameplay::BoardActionEvents BoardPlayerInterface::DuplicateNonClosedCells() {
    if (_addsCount < 1) {
        throw Base::InvalidOperationException(Base::Format("Adds count is {0}", _addsCount));
    }
    // Taken before the generator runs, so an add whose generation throws is still spent.
    --_addsCount;
    Gameplay::BoardActionEvents events;
    Gameplay::CellsGenerator::Generate(Gameplay::CellsGeneratorEnum::SavePairs, *_board, AddCellsCount, false,
                                       events, _board->Random(), _redeal);
    return events;
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
