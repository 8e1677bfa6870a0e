#include "board/model/BoardMatches.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "board/model/EdmondsBlossom.h"
#include "board/model/ListExtensions.h"
#include "board/model/Utils.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {
namespace {

constexpr int StraightLine = 0;
constexpr int KeepLeft = -1;
constexpr int KeepRight = 1;
constexpr std::size_t MaxNeighbours = 8;

// The walks of one search over one board. With a trial index, that cell is
// seen as a closed copy of itself (the hammer's trial), the board untouched.
//
// A board without rules (the bot's, the tools', most of the game's) is read
// through the data's flat arrays of digits and open flags, kept in step
// with the cells: then a cell is matchable when it is open and may be
// crossed when it is closed, which is what the rules' absence makes of the
// model's tests, and a walk along the reading order jumps over closed runs
// by the open bits.
class Walker {
public:
    explicit Walker(const BoardModel& model, int trialIdx = -1)
        : _model(model), _data(model.GetData()), _cells(model.Cells()), _width(model.Width()),
          _count(static_cast<int>(_cells.size())), _trialIdx(trialIdx),
          _plain(model.Rules().empty() && _data.IsInStep()), _digits(_data.Digits().data()),
          _open(_data.OpenFlags().data()), _neighbours(model.SearchBuffers().Neighbours),
          _indices(*_neighbours) {
        if (trialIdx >= 0 && !_plain) {
            _trialCell = _cells[static_cast<std::size_t>(trialIdx)]->Clone();
            _trialCell->SetIsClosed(true);
        }
        _indices.clear();
        _indices.reserve(MaxNeighbours);
    }
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    int Count() const { return _count; }
    int Width() const { return _width; }
    const BoardModel& Model() const { return _model; }
    const BoardCellData& Cell(int idx) const {
        return idx == _trialIdx ? *_trialCell : *_cells[static_cast<std::size_t>(idx)];
    }
    int Number(int idx) const {
        if (_plain) {
            return _digits[static_cast<std::size_t>(idx)];
        }
        return Cell(idx).Number();
    }
    bool Matchable(int idx) const {
        if (_plain) {
            return Open(idx);
        }
        return _model.IsCellMatchable(Cell(idx));
    }
    bool Crossable(int idx) const {
        if (_plain) {
            return !Open(idx);
        }
        return _model.IsMatchableOver(Cell(idx));
    }
    bool Plain() const { return _plain; }
    // The first matchable cell from `from` up to before `end`, or -1.
    int NextMatchable(int from, int end) const {
        if (_plain) {
            const int found = Scan(from - 1, 1, StraightLine);
            return found < end ? found : -1;
        }
        for (int i = std::max(from, 0); i < end; ++i) {
            if (Matchable(i)) {
                return i;
            }
        }
        return -1;
    }

    CellPair MakePair(int a, int b) const {
        return {_cells[static_cast<std::size_t>(a)], _model.FindPos(a), _cells[static_cast<std::size_t>(b)],
                _model.FindPos(b)};
    }

    // The nearest matchable cell from i in steps of `step`, passing cells a
    // path may cross; -1 when a blocking cell or the board's end comes
    // first. A diagonal walk (columnSide not StraightLine) also ends where
    // its column would leave that side of i's column, that is, at the
    // board's edge.
    int Scan(int i, int step, int columnSide) const {
        if (_plain) {
            // Every closed cell may be crossed: the first open cell ends it.
            if (step == 1) {
                // Most runs of closed cells are short: the next cell first.
                if (i + 1 < _count && Open(i + 1)) {
                    return i + 1;
                }
                int j = _data.NextOpen(i + 1);
                while (j >= 0 && j == _trialIdx) {
                    j = _data.NextOpen(j + 1);
                }
                return j;
            }
            if (step == -1) {
                if (i - 1 >= 0 && i - 1 < _count && Open(i - 1)) {
                    return i - 1;
                }
                int j = _data.PreviousOpen(i - 1);
                while (j >= 0 && j == _trialIdx) {
                    j = _data.PreviousOpen(j - 1);
                }
                return j;
            }
            if (columnSide == StraightLine) {
                for (int j = i + step; step > 0 ? j < _count : j >= 0; j += step) {
                    if (Open(j)) {
                        return j;
                    }
                }
                return -1;
            }
            // A diagonal walk moves one column a row: it leaves i's side
            // after as many steps as columns lie on that side.
            const int col = i % _width;
            const int steps = columnSide == KeepLeft ? col : _width - 1 - col;
            int j = i;
            for (int k = 0; k < steps; ++k) {
                j += step;
                if (j < 0 || j >= _count) {
                    return -1;
                }
                if (Open(j)) {
                    return j;
                }
            }
            return -1;
        }
        const int col = i % _width;
        for (int j = i + step; j >= 0 && j < _count; j += step) {
            if ((columnSide == KeepLeft && j % _width >= col) ||
                (columnSide == KeepRight && j % _width <= col)) {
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

    // The walker's neighbour list, overwritten by the next call.
    std::vector<int>& Greater(int i) {
        _indices.clear();
        AppendGreater(i);
        return _indices;
    }
    std::vector<int>& Neighbours(int i, CellNeighboursSelectMode mode) {
        _indices.clear();
        if (HasFlag(mode, CellNeighboursSelectMode::Lesser)) {
            AppendLesser(i);
        }
        if (HasFlag(mode, CellNeighboursSelectMode::Greater)) {
            AppendGreater(i);
        }
        return _indices;
    }

    std::optional<CellPair> FirstPair(bool forHighlight) {
        if (_plain && !forHighlight) {
            // Each open cell's forward neighbour is the next open cell.
            for (int i = Scan(-1, 1, StraightLine); i >= 0 && i + 1 < _count;) {
                const int forward = Scan(i, 1, StraightLine);
                _indices.clear();
                AppendGreater(i, forward);
                const int digit = Number(i);
                for (const int j : _indices) {
                    if (Utils::NumbersMatch(digit, Number(j))) {
                        return MakePair(i, j);
                    }
                }
                i = forward;
            }
            return std::nullopt;
        }
        for (int i = 0; i + 1 < _count; ++i) {
            const BoardCellData& cell = Cell(i);
            if (!Matchable(i) || (forHighlight && !_model.IsCellHighlightable(cell))) {
                continue;
            }
            for (const int j : Greater(i)) {
                const BoardCellData& other = Cell(j);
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
    bool Open(int idx) const { return _open[static_cast<std::size_t>(idx)] != 0 && idx != _trialIdx; }

    void AppendGreater(int i) { AppendGreater(i, Scan(i, 1, StraightLine)); }
    void AppendGreater(int i, int forward) {
        if (forward >= 0) {
            _indices.push_back(forward);
        }
        for (const int found :
             {Scan(i, _width, StraightLine), Scan(i, _width - 1, KeepLeft), Scan(i, _width + 1, KeepRight)}) {
            if (found >= 0 && found != forward) {
                _indices.push_back(found);
            }
        }
    }

    void AppendLesser(int i) {
        const int backward = Scan(i, -1, StraightLine);
        if (backward >= 0) {
            _indices.push_back(backward);
        }
        for (const int found : {Scan(i, -_width, StraightLine), Scan(i, -(_width + 1), KeepLeft),
                                Scan(i, -(_width - 1), KeepRight)}) {
            if (found >= 0 && found != backward) {
                _indices.push_back(found);
            }
        }
    }

    const BoardModel& _model;
    const BoardData& _data;
    const std::vector<BoardCellPtr>& _cells;
    int _width;
    int _count;
    int _trialIdx;
    bool _plain;
    const std::uint8_t* _digits;
    const std::uint8_t* _open;
    BoardCellPtr _trialCell;
    // The board's list, or the walker's own while another walk holds it.
    Tallyrun::Utils::Reusable<std::vector<int>>::Borrowed _neighbours;
    std::vector<int>& _indices;
};

// A board without rules read through the data's flat arrays, for the
// searches that visit every open cell: the walker's neighbour lists, in the
// walker's order, in a fixed array, the next open cell by the open bits.
class PlainBoard {
public:
    explicit PlainBoard(const BoardModel& model)
        : _data(model.GetData()), _digits(_data.Digits().data()), _open(_data.OpenFlags().data()),
          _count(static_cast<int>(_data.Cells().size())), _width(_data.Width()) {}

    static bool Applies(const BoardModel& model) {
        return model.Rules().empty() && model.GetData().IsInStep();
    }

    int Count() const { return _count; }
    int Digit(int i) const { return _digits[i]; }
    // The first open cell at `from` or after, or -1.
    int NextOpen(int from) const {
        // Most runs of closed cells are short: the cell itself first.
        if (from >= 0 && from < _count && _open[from] != 0) {
            return from;
        }
        return _data.NextOpen(from);
    }
    // The column of cell i.
    int Column(int i) const { return i < 0 ? 0 : i % _width; }
    // The column of cell `to`, from the column of an earlier cell `from`:
    // the walks move on by a few cells at a time, so mostly no division.
    int ColumnAfter(int col, int from, int to) const {
        if (to < 0) {
            return 0;
        }
        col += to - from;
        if (col >= _width) {
            col = col - _width < _width ? col - _width : col % _width;
        }
        return col;
    }
    // The greater neighbours of open cell i in column col (forward, down,
    // down-left, down-right, a repeat of the forward one left out);
    // `forward` is NextOpen(i + 1).
    int Greater(int i, int col, int forward, std::array<int, 4>& out) const {
        int n = 0;
        if (forward >= 0) {
            out[static_cast<std::size_t>(n++)] = forward;
        }
        const int last = _count - 1;
        // A diagonal walk leaves i's side of the board after as many steps
        // as columns lie on that side.
        const auto diagonalEnd = [&](int step, int steps) {
            return static_cast<int>(
                std::min<std::int64_t>(last, i + static_cast<std::int64_t>(step) * steps));
        };
        for (const int found :
             {Nearest(i, _width, last), Nearest(i, _width - 1, diagonalEnd(_width - 1, col)),
              Nearest(i, _width + 1, diagonalEnd(_width + 1, _width - 1 - col))}) {
            if (found >= 0 && found != forward) {
                out[static_cast<std::size_t>(n++)] = found;
            }
        }
        return n;
    }
    // The first of the n listed cells whose digit fits cell i's, or -1.
    int FirstFitting(int i, const std::array<int, 4>& listed, int n) const {
        for (int k = 0; k < n; ++k) {
            const int j = listed[static_cast<std::size_t>(k)];
            if (Utils::NumbersMatch(_digits[i], _digits[j])) {
                return j;
            }
        }
        return -1;
    }
    CellPair MakePair(int a, int b) const {
        const auto& cells = _data.Cells();
        return {cells[static_cast<std::size_t>(a)],
                {a / _width, a % _width},
                cells[static_cast<std::size_t>(b)],
                {b / _width, b % _width}};
    }

private:
    // The first open cell after i in steps of `step` up to index `last`, or -1.
    int Nearest(int i, int step, int last) const {
        for (int j = i + step; j <= last; j += step) {
            if (_open[j] != 0) {
                return j;
            }
        }
        return -1;
    }

    const BoardData& _data;
    const std::uint8_t* _digits;
    const std::uint8_t* _open;
    int _count;
    int _width;
};

// The first pair of a board without rules, as the walker finds it.
std::optional<CellPair> FirstPairPlain(const BoardModel& model) {
    const PlainBoard board(model);
    std::array<int, 4> indices{};
    int i = board.NextOpen(0);
    for (int col = board.Column(i); i >= 0 && i + 1 < board.Count();) {
        const int forward = board.NextOpen(i + 1);
        const int n = board.Greater(i, col, forward, indices);
        if (const int j = board.FirstFitting(i, indices, n); j >= 0) {
            return board.MakePair(i, j);
        }
        col = board.ColumnAfter(col, i, forward);
        i = forward;
    }
    return std::nullopt;
}

// The random search on a board without rules: the walker's cells, order
// and draws.
std::optional<CellPair> RandomPairPlain(const BoardModel& model, Base::Random& random) {
    const PlainBoard board(model);
    const int count = board.Count();
    const int start = random.Next(count);
    const std::array<std::pair<int, int>, 2> ranges = {{{start, count}, {0, start}}};
    std::array<int, 4> indices{};
    for (const auto& [begin, end] : ranges) {
        int i = board.NextOpen(begin);
        for (int col = board.Column(i); i >= 0 && i < end;) {
            const int forward = board.NextOpen(i + 1);
            const int n = board.Greater(i, col, forward, indices);
            if (board.FirstFitting(i, indices, n) < 0) {
                // No order of these neighbours gives a pair: only the
                // shuffle's draws are made, one for each index.
                for (int k = 0; k < n; ++k) {
                    static_cast<void>(random.NextIndex(n));
                }
                col = board.ColumnAfter(col, i, forward);
                i = forward;
                continue;
            }
            // The list shuffle: each index in turn swaps with a draw.
            for (int k = 0; k < n; ++k) {
                std::swap(indices[static_cast<std::size_t>(k)],
                          indices[static_cast<std::size_t>(random.NextIndex(n))]);
            }
            return board.MakePair(i, board.FirstFitting(i, indices, n));
        }
    }
    return std::nullopt;
}

// Every pair of a board without rules. The pairs are found as indices
// first, so the list of cell pairs is allocated once at its size.
std::vector<CellPair> EveryPairPlain(const BoardModel& model) {
    const PlainBoard board(model);
    const Tallyrun::Utils::Reusable<std::vector<std::pair<int, int>>>::Borrowed held(
        model.SearchBuffers().Found);
    std::vector<std::pair<int, int>>& found = *held;
    found.clear();
    std::array<int, 4> indices{};
    int i = board.NextOpen(0);
    for (int col = board.Column(i); i >= 0;) {
        const int forward = board.NextOpen(i + 1);
        const int n = board.Greater(i, col, forward, indices);
        const int digit = board.Digit(i);
        for (int k = 0; k < n; ++k) {
            const int j = indices[static_cast<std::size_t>(k)];
            if (Utils::NumbersMatch(digit, board.Digit(j))) {
                found.emplace_back(i, j);
            }
        }
        col = board.ColumnAfter(col, i, forward);
        i = forward;
    }
    std::vector<CellPair> pairs;
    pairs.reserve(found.size());
    for (const auto& [a, b] : found) {
        pairs.push_back(board.MakePair(a, b));
    }
    return pairs;
}

} // namespace

std::vector<int> BoardMatches::GetNeighbourIndices(int i, CellNeighboursSelectMode mode) const {
    Walker walker(*_model);
    return walker.Neighbours(i, mode);
}

std::optional<CellPair> BoardMatches::TryFindFirstPair(bool forHighlight) const {
    if (!forHighlight && PlainBoard::Applies(*_model)) {
        return FirstPairPlain(*_model);
    }
    Walker walker(*_model);
    return walker.FirstPair(forHighlight);
}

std::optional<CellPair> BoardMatches::TryFindRandomPairNonUniformly(Base::Random& random) const {
    if (PlainBoard::Applies(*_model)) {
        return RandomPairPlain(*_model, random);
    }
    Walker walker(*_model);
    const int count = walker.Count();
    const int start = random.Next(count);
    // From the start to the end, then from the first cell to the start.
    const std::array<std::pair<int, int>, 2> ranges = {{{start, count}, {0, start}}};
    for (const auto& [begin, end] : ranges) {
        for (int i = walker.NextMatchable(begin, end); i >= 0; i = walker.NextMatchable(i + 1, end)) {
            auto& indices = walker.Greater(i);
            Tallyrun::Utils::ListExtensions::Shuffle(indices, random);
            const int digit = walker.Number(i);
            for (const int j : indices) {
                if (Utils::NumbersMatch(digit, walker.Number(j))) {
                    return walker.MakePair(i, j);
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<CellPair> BoardMatches::TryFindRandomPairUniformly(Base::Random& random) const {
    auto pairs = EnumeratePairsIntersecting();
    if (pairs.empty()) {
        return std::nullopt;
    }
    return pairs[static_cast<std::size_t>(random.Next(static_cast<int>(pairs.size())))];
}

std::vector<BoardCellPtr> BoardMatches::EnumeratePairsTo(const BoardCellPtr& cell,
                                                         CellNeighboursSelectMode mode) const {
    if (!cell) {
        throw Base::ArgumentNullException("cell");
    }
    std::vector<BoardCellPtr> result;
    if (!_model->IsCellMatchable(*cell)) {
        return result;
    }
    const CellPos pos = _model->FindPos(cell);
    const auto& cells = _model->Cells();
    Walker walker(*_model);
    for (const int j : walker.Neighbours(Utils::GetIdx(pos, _model->Width()), mode)) {
        if (Utils::NumbersMatch(cell->Number(), cells[static_cast<std::size_t>(j)]->Number())) {
            result.push_back(cells[static_cast<std::size_t>(j)]);
        }
    }
    return result;
}

std::vector<CellPair> BoardMatches::EnumeratePairsIntersecting() const {
    if (PlainBoard::Applies(*_model)) {
        return EveryPairPlain(*_model);
    }
    std::vector<CellPair> pairs;
    Walker walker(*_model);
    const int count = walker.Count();
    for (int i = 0; i < count; ++i) {
        if (!walker.Matchable(i)) {
            continue;
        }
        const int digit = walker.Number(i);
        for (const int j : walker.Greater(i)) {
            if (Utils::NumbersMatch(digit, walker.Number(j))) {
                pairs.push_back(walker.MakePair(i, j));
            }
        }
    }
    return pairs;
}

std::vector<CellPair> BoardMatches::EnumeratePairsThrough(CellId id,
                                                          bool ignoreIfCellNonMatchableOver) const {
    std::vector<CellPair> pairs;
    const auto cell = _model->FindCell(id);
    if (!cell || (!ignoreIfCellNonMatchableOver && !_model->IsMatchableOver(*cell))) {
        return pairs;
    }
    Walker walker(*_model);
    const int i = _model->IndexOf(id);
    const CellPos pos = _model->FindPos(i);
    const auto fits = [&walker](int a, int b) {
        return Utils::NumbersMatch(walker.Number(a), walker.Number(b));
    };

    // The nearest matchable cells before the cell, by the line they lie on.
    int upLeft = -1;
    int upRight = -1;
    int backward = -1;
    int above = -1;
    for (const int j : walker.Neighbours(i, CellNeighboursSelectMode::Lesser)) {
        const CellPos p = _model->FindPos(j);
        if (p.Row == pos.Row) {
            backward = j;
        } else if (p.Col == pos.Col) {
            above = j;
        } else if (Utils::IsOnDiagonal(p, pos)) {
            (p.Col < pos.Col ? upLeft : upRight) = j;
        }
    }
    // Each later neighbour pairs with the earlier one on the same line.
    for (const int j : walker.Neighbours(i, CellNeighboursSelectMode::Greater)) {
        const CellPos p = _model->FindPos(j);
        int partner = -1;
        if (p.Row == pos.Row) {
            partner = backward;
        } else if (p.Col == pos.Col) {
            partner = above;
        } else if (Utils::IsOnDiagonal(p, pos)) {
            partner = p.Col > pos.Col ? upLeft : upRight;
        }
        if (partner >= 0 && fits(partner, j)) {
            pairs.push_back(walker.MakePair(partner, j));
        }
    }
    // The reading-order pair across the cell, unless a line above has it.
    const int before = walker.Scan(i, -1, StraightLine);
    const int after = walker.Scan(i, 1, StraightLine);
    if (before >= 0 && after >= 0 && fits(before, after)) {
        const CellPos a = _model->FindPos(before);
        const CellPos b = _model->FindPos(after);
        if (!Utils::IsInTheSameRow(a, b) && !Utils::IsInTheSameColumn(a, b) && !Utils::IsOnDiagonal(a, b)) {
            pairs.push_back(walker.MakePair(before, after));
        }
    }
    return pairs;
}

namespace {

// The pair graph's edges in the order the graph makes them: by first cell,
// then in neighbour order.
std::vector<std::pair<int, int>> PairEdges(const BoardModel& model, bool onlyVisible) {
    std::vector<std::pair<int, int>> edges;
    Walker walker(model);
    const int count = walker.Count();
    const int width = walker.Width();
    const auto& runtimeData = model.GetRuntimeData();
    // The window is inclusive at both ends: two rows above the first visible
    // row down to the last visible one. 64-bit, so neither end can overflow.
    const std::int64_t firstRow = static_cast<std::int64_t>(runtimeData.FirstVisibleRow) - 2;
    const std::int64_t lastRow = runtimeData.LastVisibleRow;
    const auto inWindow = [&](int idx) {
        if (!onlyVisible) {
            return true;
        }
        const std::int64_t row = idx / width;
        return row >= firstRow && row <= lastRow;
    };
    if (PlainBoard::Applies(model)) {
        const PlainBoard board(model);
        std::array<int, 4> indices{};
        int i = board.NextOpen(0);
        for (int col = board.Column(i); i >= 0 && i + 1 < count;) {
            const int forward = board.NextOpen(i + 1);
            if (inWindow(i)) {
                const int n = board.Greater(i, col, forward, indices);
                const int digit = board.Digit(i);
                for (int k = 0; k < n; ++k) {
                    const int j = indices[static_cast<std::size_t>(k)];
                    if (inWindow(j) && Utils::NumbersMatch(digit, board.Digit(j))) {
                        edges.emplace_back(i, j);
                    }
                }
            }
            col = board.ColumnAfter(col, i, forward);
            i = forward;
        }
        return edges;
    }
    for (int i = 0; i + 1 < count; ++i) {
        if (!walker.Matchable(i) || !inWindow(i)) {
            continue;
        }
        const int digit = walker.Number(i);
        for (const int j : walker.Greater(i)) {
            if (inWindow(j) && Utils::NumbersMatch(digit, walker.Number(j))) {
                edges.emplace_back(i, j);
            }
        }
    }
    return edges;
}

} // namespace

Tallyrun::Utils::PairGraph BoardMatches::BuildPairGraph(bool onlyVisible) const {
    Tallyrun::Utils::PairGraph graph;
    for (const auto& [a, b] : PairEdges(*_model, onlyVisible)) {
        graph.Connect(a, b);
    }
    return graph;
}

std::vector<CellPair> BoardMatches::EnumeratePairsNonIntersectingEdmondBlossom(bool onlyVisible) const {
    std::vector<CellPair> pairs;
    const auto edges = PairEdges(*_model, onlyVisible);
    if (edges.empty()) {
        return pairs;
    }
    std::vector<std::pair<int, int>> matched;
    const Tallyrun::Utils::Reusable<Tallyrun::Utils::EdmondsBlossom>::Borrowed blossom(
        _model->SearchBuffers().Matching);
    blossom->MaxMatching(edges, matched);
    Walker walker(*_model);
    pairs.reserve(matched.size());
    for (const auto& [v, w] : matched) {
        pairs.push_back(walker.MakePair(v, w));
    }
    return pairs;
}

std::vector<CellPair> BoardMatches::EnumeratePairsNonIntersectingNaive() const {
    const auto graph = BuildPairGraph(false);
    Walker walker(*_model);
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
        pairs.push_back(walker.MakePair(node, partner));
    }
    return pairs;
}

BoardCellPtr BoardMatches::FindCellThatCreatesPairIfDestroyed() const {
    const auto& cells = _model->Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!_model->IsCellMatchable(*cells[i])) {
            continue;
        }
        Walker trial(*_model, static_cast<int>(i));
        if (trial.FirstPair(false)) {
            return cells[i];
        }
    }
    return nullptr;
}

} // namespace Corvane::Tallyrun::Gameplay
