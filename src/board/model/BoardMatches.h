#pragma once

#include "base/Random.h"
#include "board/model/CellAndPos.h"
#include "board/model/CellId.h"
#include "board/model/CellNeighboursSelectMode.h"
#include "board/model/PairGraph.h"

#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

class BoardModel;

// Finds matchable pairs without testing every two cells: from each cell it
// walks to the nearest matchable cell in each direction. With no board
// rules every pair it reports is one that the match test accepts.
//
// A view of one model, made by BoardModel::Matches(): it holds the model by
// pointer, so the model must outlive it, and sees the board as it is at each
// call. Every search is const and works in the board's reused buffers
// (BoardModel::SearchBuffers), or in its own while another search holds
// them, so one board may be searched from several threads while nobody
// changes it. The random searches draw from the source they are given.
class BoardMatches {
public:
    explicit BoardMatches(const BoardModel& model) : _model(&model) {}

    // The indices of cell i's nearest matchable neighbours: lesser ones
    // (backward, up, up-left, up-right) then greater ones (forward, down,
    // down-left, down-right), the straight-line duplicates of the
    // backward/forward candidate left out.
    std::vector<int> GetNeighbourIndices(int i, CellNeighboursSelectMode mode) const;

    // The pair whose first cell comes first in reading order, and among its
    // neighbours the first found. forHighlight keeps to highlightable cells.
    std::optional<CellPair> TryFindFirstPair(bool forHighlight) const;
    // From a random start, the first cell with a pair, its neighbours in
    // random order. Not uniform over pairs; the order of draws is fixed so
    // seeded bot runs replay.
    std::optional<CellPair> TryFindRandomPairNonUniformly(Base::Random& random) const;
    std::optional<CellPair> TryFindRandomPairUniformly(Base::Random& random) const;

    // The neighbours of the cell whose digit fits, in neighbour order.
    std::vector<BoardCellPtr> EnumeratePairsTo(const BoardCellPtr& cell, CellNeighboursSelectMode mode) const;
    // Every available pair once, its earlier cell first; pairs may share cells.
    std::vector<CellPair> EnumeratePairsIntersecting() const;
    // The pairs that would form across one cell once it no longer blocks.
    std::vector<CellPair> EnumeratePairsThrough(CellId id, bool ignoreIfCellNonMatchableOver) const;

    // A largest set of pairs in which no cell occurs twice, by the blossom
    // matching over the pair graph; onlyVisible keeps to the rows on screen.
    std::vector<CellPair> EnumeratePairsNonIntersectingEdmondBlossom(bool onlyVisible) const;
    std::vector<CellPair> EnumeratePairsNonIntersecting(bool onlyVisible) const {
        return EnumeratePairsNonIntersectingEdmondBlossom(onlyVisible);
    }
    std::vector<CellPair> EnumeratePairs(bool onlyVisible) const {
        return EnumeratePairsNonIntersectingEdmondBlossom(onlyVisible);
    }
    // A greedy set of disjoint pairs over the whole board (not always largest).
    std::vector<CellPair> EnumeratePairsNonIntersectingNaive() const;

    // The hammer's choice: the first matchable cell after whose closing the
    // board has a pair. The board is not changed: each trial treats one cell
    // as closed while it searches.
    BoardCellPtr FindCellThatCreatesPairIfDestroyed() const;

    // The graph that the two disjoint-pair searches work on.
    Tallyrun::Utils::PairGraph BuildPairGraph(bool onlyVisible) const;

private:
    const BoardModel* _model;
};

} // namespace Corvane::Tallyrun::Gameplay
