#pragma once

#include "board/model/PairGraph.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Utils {

// A maximum matching on a general graph by Edmonds' blossom algorithm, in
// its cubic breadth-first form without a greedy start. Which of the maximum
// matchings is found depends on the graph's key and list orders, and the
// game shows the very pairs found, so the steps must not change.
//
// Each search from a root resets only the vertices the previous search
// touched, and the adjacency is one flat array, so a board's matching costs
// what its searches visit rather than the cell count for every root. An
// object keeps its working arrays (made at its first matching) from call to
// call: keep one per user of repeated matchings, such as a board, and use
// one object on one thread at a time.
class EdmondsBlossom {
public:
    static constexpr int _DefaultCapacity = 32;

    EdmondsBlossom();
    ~EdmondsBlossom();
    EdmondsBlossom(EdmondsBlossom&&) noexcept;
    EdmondsBlossom& operator=(EdmondsBlossom&&) noexcept;

    // The matched pairs (v, w), v < w, in the key order of v. A listed
    // vertex that is not a key throws KeyNotFoundException.
    std::vector<std::pair<int, int>> MaxMatching(const PairGraph& graph);
    // The same, into `result` (emptied first).
    void MaxMatching(const PairGraph& graph, std::vector<std::pair<int, int>>& result);
    // The same for the graph that Connect(a, b) over `edges` in order would
    // build (non-negative vertices), without building it.
    void MaxMatching(std::span<const std::pair<int, int>> edges, std::vector<std::pair<int, int>>& result);

private:
    class Workspace;
    Workspace& Arrays();

    std::unique_ptr<Workspace> _workspace;
};

} // namespace Corvane::Tallyrun::Utils
