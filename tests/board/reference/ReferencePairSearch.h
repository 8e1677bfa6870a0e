#pragma once

// The pair search and the blossom matching as they were before they were
// made fast, kept as the reference the differential tests compare with.
// Plain and slow on purpose: change it never, except with the same results.

#include "board/model/BoardModel.h"

#include <optional>
#include <utility>
#include <vector>

namespace BoardTests::Reference {

using Corvane::Tallyrun::Gameplay::BoardCellPtr;
using Corvane::Tallyrun::Gameplay::BoardModel;
using Corvane::Tallyrun::Gameplay::CellPair;

std::optional<CellPair> FirstPair(const BoardModel& board, bool forHighlight);
std::vector<CellPair> EveryPair(const BoardModel& board);
std::vector<CellPair> DisjointPairs(const BoardModel& board, bool onlyVisible);
BoardCellPtr Hammer(const BoardModel& board);
std::optional<CellPair> RandomPairNonUniformly(const BoardModel& board, Corvane::Base::Random& random);

} // namespace BoardTests::Reference
