/*
 * Answers pair queries by walking the cells of a board afresh for each call, with no results kept
 * between calls. Search holds the rules for scanning lines, and the functions at the end build on
 * it by looking from a cell towards higher indices, so a pair is met from its smaller index.
 * DisjointPairs turns the pairs found into a graph over cell indices and lets Workspace compute a
 * largest matching by augmenting paths. The order of scanning is part of the result, because
 * callers compare lists, first hits and random draws exactly.
 */
#include "board/reference/ReferencePairSearch.h"

#include "board/model/ListExtensions.h"
#include "board/model/PairGraph.h"
#include "board/model/Utils.h"

#include <cstdint>

namespace BoardTests::Reference {
namespace {

using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Tallyrun::Utils::PairGraph;

namespace EdmondsBlossom {
// Just a starting reservation; Run's fills grow the arrays to the vertex bound of the graph.
constexpr int _DefaultCapacity = 32;
}

// The working arrays of one thread's matchings, all indexed by vertex and
// sized by the largest key + 1.
class Workspace {
public:
    Workspace() {
        for (auto* list : {&_match, &_p, &_base, &_q}) {
            list->reserve(EdmondsBlossom::_DefaultCapacity);
        }
        _used.reserve(EdmondsBlossom::_DefaultCapacity);
        _blossom.reserve(EdmondsBlossom::_DefaultCapacity);
        _usedLca.reserve(EdmondsBlossom::_DefaultCapacity);
    }

    // Starts with nothing matched and tries one augmenting path from each vertex still free. The
    // result is overwritten, and its pairs come in the order of the graph's keys.
    void Run(const PairGraph& graph, std::vector<std::pair<int, int>>& result) {
        result.clear();
        for (const int key : graph.Keys()) {
            for (const int w : graph.At(key)) {
                graph.At(w); // every listed vertex must be a key
            }
        }
        _n = graph.VertexBound();
        Fill(_match, _n, -1);
        // Lca raises the stamp before using it, so the first search uses 1 and cannot mistake
        // these zeros for visited vertices.
        Fill(_usedLca, _n, 0u);
        _lcaStamp = 0;
        for (const int v : graph.Keys()) {
            if (_match[Ix(v)] != -1) {
                continue;
            }
            int t = FindPath(graph, v);
            // Flips the path from its free end back to the root. With edges 0-1, 1-2, 2-3, 1
            // matched to 2 and root 0, t = 3 gives u = 2 and next = 1, so 2-3 is matched; then t =
            // 1 gives u = 0 and next = -1, so 0-1 is matched and the walk ends. The old partner
            // must be read before _match[u] is overwritten.
            while (t != -1) {
                const int u = _p[Ix(t)];
                const int next = _match[Ix(u)];
                _match[Ix(t)] = u;
                _match[Ix(u)] = t;
                t = next;
            }
        }
        for (const int v : graph.Keys()) {
            const int w = _match[Ix(v)];
            // _match holds a pair from both ends; v < w reports it once.
            if (w != -1 && v < w) {
                result.emplace_back(v, w);
            }
        }
    }

private:
    static std::size_t Ix(int v) { return static_cast<std::size_t>(v); }

    template <typename T> static void Fill(std::vector<T>& list, int count, T value) {
        list.assign(static_cast<std::size_t>(count), value);
    }

    // Breadth-first search for an alternating path from the free vertex root. Returns the free
    // vertex at its far end, with _p leading back, or -1 if there is none. Queued vertices are at
    // an even distance from the root.
    int FindPath(const PairGraph& graph, int root) {
        Fill(_used, _n, false);
        Fill(_p, _n, -1);
        _base.resize(Ix(_n));
        for (int i = 0; i < _n; ++i) {
            _base[Ix(i)] = i;
        }
        _used[Ix(root)] = true;
        Fill(_q, _n, 0);
        _q[0] = root;
        int head = 0;
        int tail = 1;
        while (head < tail) {
            const int v = _q[Ix(head++)];
            for (const int t : graph.At(v)) {
                // Skips edges inside one contracted blossom and the matched edge by which v was
                // reached.
                if (_base[Ix(v)] == _base[Ix(t)] || _match[Ix(v)] == t) {
                    continue;
                }
                // t is already an even vertex: the root, or one whose partner has a parent. An
                // edge between two even vertices closes an odd cycle, which is contracted. The
                // root needs its own test because it has no partner.
                if (t == root || (_match[Ix(t)] != -1 && _p[Ix(_match[Ix(t)])] != -1)) {
                    const int c = Lca(v, t);
                    Fill(_blossom, _n, false);
                    MarkPath(v, c, t);
                    MarkPath(t, c, v);
                    // Vertices of the cycle take c as their base. Those that were odd become even,
                    // so they are queued and their edges are tried too.
                    for (int i = 0; i < _n; ++i) {
                        if (_blossom[Ix(_base[Ix(i)])]) {
                            _base[Ix(i)] = c;
                            if (!_used[Ix(i)]) {
                                _used[Ix(i)] = true;
                                _q[Ix(tail++)] = i;
                            }
                        }
                    }
                } else if (_p[Ix(t)] == -1) {
                    _p[Ix(t)] = v;
                    if (_match[Ix(t)] == -1) {
                        return t;
                    }
                    const int partner = _match[Ix(t)];
                    _used[Ix(partner)] = true;
                    _q[Ix(tail++)] = partner;
                }
            }
        }
        return -1;
    }

    // The nearest common base of a and b in the search tree. The set of
    // bases met on a's path is a stamp per vertex, so emptying it is O(1).
    int Lca(int a, int b) {
        // When the counter wraps to 0, stamps of old searches could match new ones, so the array
        // is cleared and counting resumes at 1.
        if (++_lcaStamp == 0) {
            Fill(_usedLca, _n, 0u);
            _lcaStamp = 1;
        }
        while (true) {
            a = _base[Ix(a)];
            _usedLca[Ix(a)] = _lcaStamp;
            // The unmatched vertex of the tree is its root, so the climb ends there, and b's climb
            // meets a stamped base there at the latest.
            if (_match[Ix(a)] == -1) {
                break;
            }
            a = _p[Ix(_match[Ix(a)])];
        }
        while (true) {
            b = _base[Ix(b)];
            if (_usedLca[Ix(b)] == _lcaStamp) {
                return b;
            }
            b = _p[Ix(_match[Ix(b)])];
        }
    }

    // Climbs from v to the base c, one matched pair a turn, and points _p across the cycle to
    // child. Called from both ends of the closing edge, it lets a later path go round the cycle
    // either way.
    void MarkPath(int v, int c, int child) {
        while (_base[Ix(v)] != c) {
            _blossom[Ix(_base[Ix(v)])] = true;
            _blossom[Ix(_base[Ix(_match[Ix(v)])])] = true;
            _p[Ix(v)] = child;
            child = _match[Ix(v)];
            v = _p[Ix(_match[Ix(v)])];
        }
    }

    int _n = 0;
    std::vector<int> _match;
    std::vector<int> _p;
    std::vector<int> _base;
    std::vector<int> _q;
    std::vector<bool> _used;
    std::vector<bool> _blossom;
    std::vector<std::uint32_t> _usedLca;
    std::uint32_t _lcaStamp = 0;
};

constexpr int StraightLine = 0;
constexpr int KeepLeft = -1;
constexpr int KeepRight = 1;

// One search over one board, the trial cell (the hammer's) seen as closed.
class Search {
public:
    explicit Search(const BoardModel& model, int trialIdx = -1) : _model(model), _trialIdx(trialIdx) {
        if (trialIdx >= 0) {
            // A clone is closed, so the board's own cell stays as it is.
            _trial = model.Cells()[static_cast<std::size_t>(trialIdx)]->Clone();
            _trial->SetIsClosed(true);
        }
    }

    const BoardCellData& Cell(int idx) const {
        return idx == _trialIdx ? *_trial : *_model.Cells()[static_cast<std::size_t>(idx)];
    }
    bool Matchable(int idx) const { return _model.IsCellMatchable(Cell(idx)); }
    bool Crossable(int idx) const { return _model.IsMatchableOver(Cell(idx)); }
    CellPair MakePair(int a, int b) const {
        const auto& cells = _model.Cells();
        return {cells[static_cast<std::size_t>(a)], _model.FindPos(a), cells[static_cast<std::size_t>(b)],
                _model.FindPos(b)};
    }

    // Returns the first matchable cell in one direction, or -1 at a blocking cell or the end of
    // the board. Diagonals must stay on their side of the start column: at width 9, index 9 with
    // step 8 lands on 17, the right end of the same row, and column 8 >= 0 rejects it. A step of 1
    // has no such check and runs on into the next row.
    int Scan(int i, int step, int columnSide) const {
        const int count = static_cast<int>(_model.Cells().size());
        const int width = _model.Width();
        const int col = i % width;
        for (int j = i + step; j >= 0 && j < count; j += step) {
            if ((columnSide == KeepLeft && j % width >= col) ||
                (columnSide == KeepRight && j % width <= col)) {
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

    // The returned list is the member buffer, which the next call overwrites.
    std::vector<int>& Greater(int i) {
        _indices.clear();
        const int width = _model.Width();
        const int forward = Scan(i, 1, StraightLine);
        if (forward >= 0) {
            _indices.push_back(forward);
        }
        for (const int found :
             {Scan(i, width, StraightLine), Scan(i, width - 1, KeepLeft), Scan(i, width + 1, KeepRight)}) {
            // The forward scan can run on to the cell below: at width 9 with cells 1 to 8
            // crossable, both scans from 0 find 9. The other three directions end in different
            // columns and cannot repeat each other.
            if (found >= 0 && found != forward) {
                _indices.push_back(found);
            }
        }
        return _indices;
    }

    std::optional<CellPair> First(bool forHighlight) {
        const int count = static_cast<int>(_model.Cells().size());
        for (int i = 0; i + 1 < count; ++i) {
            const BoardCellData& cell = Cell(i);
            if (!Matchable(i) || (forHighlight && !_model.IsCellHighlightable(cell))) {
                continue;
            }
            for (const int j : Greater(i)) {
                const BoardCellData& other = Cell(j);
                // A cell that is not highlightable still ends its line; the search does not look
                // past it.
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

private:
    const BoardModel& _model;
    int _trialIdx;
    BoardCellPtr _trial;
    std::vector<int> _indices;
};

} // namespace

std::optional<CellPair> FirstPair(const BoardModel& board, bool forHighlight) {
    return Search(board).First(forHighlight);
}

std::vector<CellPair> EveryPair(const BoardModel& board) {
    std::vector<CellPair> pairs;
    Search search(board);
    const int count = static_cast<int>(board.Cells().size());
    for (int i = 0; i < count; ++i) {
        if (!search.Matchable(i)) {
            continue;
        }
        const int digit = search.Cell(i).Number();
        for (const int j : search.Greater(i)) {
            if (Utils::NumbersMatch(digit, search.Cell(j).Number())) {
                pairs.push_back(search.MakePair(i, j));
            }
        }
    }
    return pairs;
}

std::vector<CellPair> DisjointPairs(const BoardModel& board, bool onlyVisible) {
    PairGraph graph;
    Search search(board);
    const int count = static_cast<int>(board.Cells().size());
    const int width = board.Width();
    // Two rows above the first visible one count as well: visible rows 5 to 12 admit rows 3 to 12,
    // at width 9 the indices 27 to 116. Both cells of a pair must lie inside.
    const std::int64_t firstRow = static_cast<std::int64_t>(board.GetRuntimeData().FirstVisibleRow) - 2;
    const std::int64_t lastRow = board.GetRuntimeData().LastVisibleRow;
    const auto inWindow = [&](int idx) {
        const std::int64_t row = idx / width;
        return !onlyVisible || (row >= firstRow && row <= lastRow);
    };
    for (int i = 0; i + 1 < count; ++i) {
        if (!search.Matchable(i) || !inWindow(i)) {
            continue;
        }
        const int digit = search.Cell(i).Number();
        for (const int j : search.Greater(i)) {
            if (inWindow(j) && Utils::NumbersMatch(digit, search.Cell(j).Number())) {
                graph.Connect(i, j);
            }
        }
    }
    std::vector<CellPair> pairs;
    if (graph.Empty()) {
        return pairs;
    }
    std::vector<std::pair<int, int>> matched;
    Workspace().Run(graph, matched);
    for (const auto& [v, w] : matched) {
        pairs.push_back(search.MakePair(v, w));
    }
    return pairs;
}

// Returns the first matchable cell whose closing leaves a pair anywhere on the board, not
// necessarily across that cell; null if there is none.
BoardCellPtr Hammer(const BoardModel& board) {
    const auto& cells = board.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (board.IsCellMatchable(*cells[i]) && Search(board, static_cast<int>(i)).First(false)) {
            return cells[i];
        }
    }
    return nullptr;
}

std::optional<CellPair> RandomPairNonUniformly(const BoardModel& board, Corvane::Base::Random& random) {
    Search search(board);
    const int count = static_cast<int>(board.Cells().size());
    const int start = random.Next(count);
    // Goes once round the board from the random start, so a cell after a long gap is favoured: if
    // among 10 cells only 3 and 4 begin a pair, nine starts give 3 and one gives 4.
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (!search.Matchable(i)) {
            continue;
        }
        auto& indices = search.Greater(i);
        // Shuffled before digits are compared, so cells without a pair use up draws too. Moving
        // this would change the state in which random is left.
        Corvane::Tallyrun::Utils::ListExtensions::Shuffle(indices, random);
        const int digit = search.Cell(i).Number();
        for (const int j : indices) {
            if (Utils::NumbersMatch(digit, search.Cell(j).Number())) {
                return search.MakePair(i, j);
            }
        }
    }
    return std::nullopt;
}

} // namespace BoardTests::Reference
