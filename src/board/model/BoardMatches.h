#pragma once

#include "base/Random.h"
#include "board/model/CellAndPos.h"
#include "board/model/CellId.h"
#include "board/model/CellNeighboursSelectMode.h"
#include "board/model/PairGraph.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

class BoardData;
class BoardModel;
struct RuntimeData;

// Finds matchable pairs without testing every two cells: from each cell it
// walks to the nearest matchable cell in each direction. With no board
// rules every pair it reports is one that the match test accepts.
//
// The searches share this object's scratch buffers and return complete
// lists, so one board's searches run one at a time; different boards may be
// searched on different threads.
class BoardMatches {
public:
    BoardMatches(BoardModel& model, std::shared_ptr<Base::Random> random, BoardData& data,
                 RuntimeData& runtimeData);

    // The indices of cell i's nearest matchable neighbours: lesser ones
    // (backward, up, up-left, up-right) then greater ones (forward, down,
    // down-left, down-right), the straight-line duplicates of the
    // backward/forward candidate left out. The list is this object's buffer
    // and is overwritten by the next search.
    const std::vector<int>& GetNeighbourIndices(int i, CellNeighboursSelectMode mode);

    // The pair whose first cell comes first in reading order, and among its
    // neighbours the first found. forHighlight keeps to highlightable cells.
    std::optional<CellPair> TryFindFirstPair(bool forHighlight);
    // From a random start, the first cell with a pair, its neighbours in
    // random order. Not uniform over pairs; the order of draws is fixed so
    // seeded bot runs replay.
    std::optional<CellPair> TryFindRandomPairNonUniformly();
    std::optional<CellPair> TryFindRandomPairUniformly();

    // The neighbours of the cell whose digit fits, in neighbour order.
    std::vector<BoardCellPtr> EnumeratePairsTo(const BoardCellPtr& cell, CellNeighboursSelectMode mode);
    // Every available pair once, its earlier cell first; pairs may share cells.
    std::vector<CellPair> EnumeratePairsIntersecting();
    // The pairs that would form across one cell once it no longer blocks.
    std::vector<CellPair> EnumeratePairsThrough(CellId id, bool ignoreIfCellNonMatchableOver);

    // A largest set of pairs in which no cell occurs twice, by the blossom
    // matching over the pair graph; onlyVisible keeps to the rows on screen.
    std::vector<CellPair> EnumeratePairsNonIntersectingEdmondBlossom(bool onlyVisible);
    std::vector<CellPair> EnumeratePairsNonIntersecting(bool onlyVisible) {
        return EnumeratePairsNonIntersectingEdmondBlossom(onlyVisible);
    }
    std::vector<CellPair> EnumeratePairs(bool onlyVisible) {
        return EnumeratePairsNonIntersectingEdmondBlossom(onlyVisible);
    }
    // A greedy set of disjoint pairs over the whole board (not always largest).
    std::vector<CellPair> EnumeratePairsNonIntersectingNaive();

    // The hammer's choice: the first matchable cell after whose closing the
    // board has a pair. The cell itself is never closed.
    BoardCellPtr FindCellThatCreatesPairIfDestroyed();

    // The graph that the two disjoint-pair searches work on (this object's
    // buffer, rebuilt by each of them).
    const Tallyrun::Utils::PairGraph& BuildPairGraph(bool onlyVisible);

private:
    void AppendGreater(int i);
    void AppendLesser(int i);
    int Scan(int i, int step, int columnSide) const;
    bool Matchable(int idx) const;
    bool Crossable(int idx) const;
    CellPair MakePair(int a, int b) const;

    BoardModel& _model;
    std::shared_ptr<Base::Random> _random;
    BoardData& _data;
    RuntimeData& _runtimeData;
    std::vector<int> _indices;
    Tallyrun::Utils::PairGraph _graph;
};

} // namespace Corvane::Tallyrun::Gameplay
