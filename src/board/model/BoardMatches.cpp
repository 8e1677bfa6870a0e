#include "board/model/BoardMatches.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "board/model/EdmondsBlossom.h"
#include "board/model/ListExtensions.h"
#include "board/model/Utils.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {
namespace {

constexpr int StraightLine = 0;
constexpr int KeepLeft = -1;
constexpr int KeepRight = 1;

// Runs its action when the scope ends, also by an exception.
template <typename F> class ScopeGuard {
public:
    explicit ScopeGuard(F action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { _action(); }

private:
    F _action;
};

} // namespace

BoardMatches::BoardMatches(BoardModel& model, std::shared_ptr<Base::Random> random, BoardData& data,
                           RuntimeData& runtimeData)
    : _model(model), _random(std::move(random)), _data(data), _runtimeData(runtimeData) {
    _indices.reserve(8);
}

bool BoardMatches::Matchable(int idx) const {
    return _model.IsCellMatchable(*_data.Cells()[static_cast<std::size_t>(idx)]);
}

bool BoardMatches::Crossable(int idx) const {
    return _model.IsMatchableOver(*_data.Cells()[static_cast<std::size_t>(idx)]);
}

CellPair BoardMatches::MakePair(int a, int b) const {
    const auto& cells = _data.Cells();
    return {cells[static_cast<std::size_t>(a)], _model.FindPos(a), cells[static_cast<std::size_t>(b)],
            _model.FindPos(b)};
}

// The nearest matchable cell from i in steps of `step`, passing cells a path
// may cross; -1 when a blocking cell or the board's end comes first. A
// diagonal walk (columnSide not StraightLine) also ends where its column
// would leave that side of i's column, that is, at the board's edge.
int BoardMatches::Scan(int i, int step, int columnSide) const {
    const int count = static_cast<int>(_data.Cells().size());
    const int width = _data.Width();
    const int col = i % width;
    for (int j = i + step; j >= 0 && j < count; j += step) {
        if ((columnSide == KeepLeft && j % width >= col) || (columnSide == KeepRight && j % width <= col)) {
            return -1;
        }
        if (Matchable(j)) {
            return j;
        }
        if (!Crossable(j)) {
            return -1;
        }
    }
    return -1;
}

void BoardMatches::AppendGreater(int i) {
    const int width = _data.Width();
    const int forward = Scan(i, 1, StraightLine);
    if (forward >= 0) {
        _indices.push_back(forward);
    }
    for (const int found :
         {Scan(i, width, StraightLine), Scan(i, width - 1, KeepLeft), Scan(i, width + 1, KeepRight)}) {
        if (found >= 0 && found != forward) {
            _indices.push_back(found);
        }
    }
}

void BoardMatches::AppendLesser(int i) {
    const int width = _data.Width();
    const int backward = Scan(i, -1, StraightLine);
    if (backward >= 0) {
        _indices.push_back(backward);
    }
    for (const int found :
         {Scan(i, -width, StraightLine), Scan(i, -(width + 1), KeepLeft), Scan(i, -(width - 1), KeepRight)}) {
        if (found >= 0 && found != backward) {
            _indices.push_back(found);
        }
    }
}

const std::vector<int>& BoardMatches::GetNeighbourIndices(int i, CellNeighboursSelectMode mode) {
    _indices.clear();
    if (HasFlag(mode, CellNeighboursSelectMode::Lesser)) {
        AppendLesser(i);
    }
    if (HasFlag(mode, CellNeighboursSelectMode::Greater)) {
        AppendGreater(i);
    }
    return _indices;
}

std::optional<CellPair> BoardMatches::TryFindFirstPair(bool forHighlight) {
    const auto& cells = _data.Cells();
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i + 1 < count; ++i) {
        const BoardCellData& cell = *cells[static_cast<std::size_t>(i)];
        if (!Matchable(i) || (forHighlight && !_model.IsCellHighlightable(cell))) {
            continue;
        }
        _indices.clear();
        AppendGreater(i);
        for (const int j : _indices) {
            const BoardCellData& other = *cells[static_cast<std::size_t>(j)];
            if (forHighlight && !_model.IsCellHighlightable(other)) {
                continue;
            }
            if (Utils::NumbersMatch(cell.Number(), other.Number())) {
                return MakePair(i, j);
            }
        }
    }
    return std::nullopt;
}

std::optional<CellPair> BoardMatches::TryFindRandomPairNonUniformly() {
    const auto& cells = _data.Cells();
    const int count = static_cast<int>(cells.size());
    const int start = _random->Next(count);
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (!Matchable(i)) {
            continue;
        }
        _indices.clear();
        AppendGreater(i);
        Tallyrun::Utils::ListExtensions::Shuffle(_indices, *_random);
        const int digit = cells[static_cast<std::size_t>(i)]->Number();
        for (const int j : _indices) {
            if (Utils::NumbersMatch(digit, cells[static_cast<std::size_t>(j)]->Number())) {
                return MakePair(i, j);
            }
        }
    }
    return std::nullopt;
}

std::optional<CellPair> BoardMatches::TryFindRandomPairUniformly() {
    auto pairs = EnumeratePairsIntersecting();
    if (pairs.empty()) {
        return std::nullopt;
    }
    return pairs[static_cast<std::size_t>(_random->Next(static_cast<int>(pairs.size())))];
}

std::vector<BoardCellPtr> BoardMatches::EnumeratePairsTo(const BoardCellPtr& cell,
                                                         CellNeighboursSelectMode mode) {
    if (!cell) {
        throw Base::ArgumentNullException("cell");
    }
    std::vector<BoardCellPtr> result;
    if (!_model.IsCellMatchable(*cell)) {
        return result;
    }
    const CellPos pos = _model.FindPos(cell);
    const auto& cells = _data.Cells();
    for (const int j : GetNeighbourIndices(Utils::GetIdx(pos, _data.Width()), mode)) {
        if (Utils::NumbersMatch(cell->Number(), cells[static_cast<std::size_t>(j)]->Number())) {
            result.push_back(cells[static_cast<std::size_t>(j)]);
        }
    }
    return result;
}

std::vector<CellPair> BoardMatches::EnumeratePairsIntersecting() {
    std::vector<CellPair> pairs;
    const auto& cells = _data.Cells();
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        if (!Matchable(i)) {
            continue;
        }
        _indices.clear();
        AppendGreater(i);
        const int digit = cells[static_cast<std::size_t>(i)]->Number();
        for (const int j : _indices) {
            if (Utils::NumbersMatch(digit, cells[static_cast<std::size_t>(j)]->Number())) {
                pairs.push_back(MakePair(i, j));
            }
        }
    }
    return pairs;
}

std::vector<CellPair> BoardMatches::EnumeratePairsThrough(CellId id, bool ignoreIfCellNonMatchableOver) {
    std::vector<CellPair> pairs;
    const auto cell = _model.FindCell(id);
    if (!cell || (!ignoreIfCellNonMatchableOver && !_model.IsMatchableOver(*cell))) {
        return pairs;
    }
    const auto& cells = _data.Cells();
    const int i = _model.IndexOf(id);
    const CellPos pos = _model.FindPos(i);
    const auto fits = [&cells](int a, int b) {
        return Utils::NumbersMatch(cells[static_cast<std::size_t>(a)]->Number(),
                                   cells[static_cast<std::size_t>(b)]->Number());
    };

    // The nearest matchable cells before the cell, by the line they lie on.
    int upLeft = -1;
    int upRight = -1;
    int backward = -1;
    int above = -1;
    GetNeighbourIndices(i, CellNeighboursSelectMode::Lesser);
    for (const int j : _indices) {
        const CellPos p = _model.FindPos(j);
        if (p.Row == pos.Row) {
            backward = j;
        } else if (p.Col == pos.Col) {
            above = j;
        } else if (Utils::IsOnDiagonal(p, pos)) {
            (p.Col < pos.Col ? upLeft : upRight) = j;
        }
    }
    // Each later neighbour pairs with the earlier one on the same line.
    GetNeighbourIndices(i, CellNeighboursSelectMode::Greater);
    for (const int j : _indices) {
        const CellPos p = _model.FindPos(j);
        int partner = -1;
        if (p.Row == pos.Row) {
            partner = backward;
        } else if (p.Col == pos.Col) {
            partner = above;
        } else if (Utils::IsOnDiagonal(p, pos)) {
            partner = p.Col > pos.Col ? upLeft : upRight;
        }
        if (partner >= 0 && fits(partner, j)) {
            pairs.push_back(MakePair(partner, j));
        }
    }
    // The reading-order pair across the cell, unless a line above has it.
    const int before = Scan(i, -1, StraightLine);
    const int after = Scan(i, 1, StraightLine);
    if (before >= 0 && after >= 0 && fits(before, after)) {
        const CellPos a = _model.FindPos(before);
        const CellPos b = _model.FindPos(after);
        if (!Utils::IsInTheSameRow(a, b) && !Utils::IsInTheSameColumn(a, b) && !Utils::IsOnDiagonal(a, b)) {
            pairs.push_back(MakePair(before, after));
        }
    }
    return pairs;
}

const Tallyrun::Utils::PairGraph& BoardMatches::BuildPairGraph(bool onlyVisible) {
    _graph.Clear();
    const auto& cells = _data.Cells();
    const int count = static_cast<int>(cells.size());
    const int width = _data.Width();
    // The window is inclusive at both ends: two rows above the first visible
    // row down to the last visible one. 64-bit, so neither end can overflow.
    const std::int64_t firstRow = static_cast<std::int64_t>(_runtimeData.FirstVisibleRow) - 2;
    const std::int64_t lastRow = _runtimeData.LastVisibleRow;
    const auto inWindow = [&](int idx) {
        const std::int64_t row = idx / width;
        return !onlyVisible || (row >= firstRow && row <= lastRow);
    };
    for (int i = 0; i + 1 < count; ++i) {
        if (!Matchable(i) || !inWindow(i)) {
            continue;
        }
        _indices.clear();
        AppendGreater(i);
        const int digit = cells[static_cast<std::size_t>(i)]->Number();
        for (const int j : _indices) {
            if (inWindow(j) && Utils::NumbersMatch(digit, cells[static_cast<std::size_t>(j)]->Number())) {
                _graph.Connect(i, j);
            }
        }
    }
    return _graph;
}

std::vector<CellPair> BoardMatches::EnumeratePairsNonIntersectingEdmondBlossom(bool onlyVisible) {
    std::vector<CellPair> pairs;
    const auto& graph = BuildPairGraph(onlyVisible);
    if (graph.Empty()) {
        return pairs;
    }
    for (const auto& [v, w] : Tallyrun::Utils::EdmondsBlossom::MaxMatching(graph)) {
        pairs.push_back(MakePair(v, w));
    }
    return pairs;
}

std::vector<CellPair> BoardMatches::EnumeratePairsNonIntersectingNaive() {
    const auto& graph = BuildPairGraph(false);
    std::vector<int> nodes = graph.Keys();
    std::vector<std::vector<int>> edges(static_cast<std::size_t>(graph.VertexBound()));
    for (const int key : nodes) {
        edges[static_cast<std::size_t>(key)] = graph.At(key);
    }
    const auto degree = [&edges](int v) { return edges[static_cast<std::size_t>(v)].size(); };
    const auto detach = [&](int v) {
        for (const int other : edges[static_cast<std::size_t>(v)]) {
            auto& list = edges[static_cast<std::size_t>(other)];
            list.erase(std::remove(list.begin(), list.end(), v), list.end());
        }
        edges[static_cast<std::size_t>(v)].clear();
    };

    std::vector<CellPair> pairs;
    while (!nodes.empty()) {
        const auto node = *std::min_element(nodes.begin(), nodes.end(),
                                            [&](int a, int b) { return degree(a) < degree(b); });
        const auto& connections = edges[static_cast<std::size_t>(node)];
        if (connections.empty()) {
            throw Base::InvalidOperationException("indices is empty");
        }
        const int partner = *std::min_element(connections.begin(), connections.end(),
                                              [&](int a, int b) { return degree(a) < degree(b); });
        detach(node);
        detach(partner);
        // Both nodes go, and so does every node left without an edge.
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [&](int v) { return degree(v) == 0; }),
                    nodes.end());
        pairs.push_back(MakePair(node, partner));
    }
    return pairs;
}

BoardCellPtr BoardMatches::FindCellThatCreatesPairIfDestroyed() {
    auto& cells = _data.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!Matchable(static_cast<int>(i))) {
            continue;
        }
        const BoardCellPtr original = cells[i];
        auto closedCopy = original->Clone();
        closedCopy->SetIsClosed(true);
        bool found = false;
        {
            cells[i] = std::move(closedCopy);
            const ScopeGuard restore([&] { cells[i] = original; });
            found = TryFindFirstPair(false).has_value();
        }
        if (found) {
            return original;
        }
    }
    return nullptr;
}

} // namespace Corvane::Tallyrun::Gameplay
