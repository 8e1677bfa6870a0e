#include "board/generators/CellsGenerator.h"

#include "base/Exceptions.h"
#include "board/generators/CellGeneratorRandom.h"
#include "board/model/Utils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// After this many partner searches that find nothing, the pairing gives up.
constexpr int MaxFailedAttempts = 100;

constexpr std::array<std::array<int, 2>, 8> Directions = {
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// The directions from this one on lead to later cells only.
constexpr std::size_t FirstForwardDirection = 4;

// Digits as bits; values outside 0-63 (never on a valid board) are ignored.
class DigitSet {
public:
    void Add(int digit) {
        if (digit >= 0 && digit < 64) {
            _bits |= std::uint64_t{1} << digit;
        }
    }
    void AddWithComplement(int digit) {
        Add(digit);
        Add(10 - digit);
    }
    bool Contains(int digit) const { return digit >= 0 && digit < 64 && ((_bits >> digit) & 1u) != 0; }

private:
    std::uint64_t _bits = 0;
};

// A board, or the preview of a plain copy, as a grid of cells in reading
// order: flat arrays of digits and open flags, and for a board its cells,
// which a new digit also goes to. Positions past the last cell hold no cell.
class Grid {
public:
    Grid(std::vector<std::uint8_t> digits, std::vector<std::uint8_t> open, int width,
         const BoardData::CellList* cells = nullptr)
        : _digits(std::move(digits)), _open(std::move(open)), _width(width), _cells(cells) {}

    int Count() const { return static_cast<int>(_digits.size()); }
    // Hands the arrays back for reuse; the grid is empty afterwards.
    void Release(std::vector<std::uint8_t>& digits, std::vector<std::uint8_t>& open) {
        digits = std::move(_digits);
        open = std::move(_open);
        _digits.clear();
        _open.clear();
    }
    int Digit(int i) const { return _digits[static_cast<std::size_t>(i)]; }
    void SetDigit(int i, std::uint8_t digit) {
        _digits[static_cast<std::size_t>(i)] = digit;
        if (_cells != nullptr) {
            (*_cells)[static_cast<std::size_t>(i)]->SetNumber(digit);
        }
    }
    bool IsOpen(int i) const { return _open[static_cast<std::size_t>(i)] != 0; }
    int Row(int i) const { return i / _width; }
    int Col(int i) const { return i % _width; }
    int Width() const { return _width; }

    // The index at (row, col), or -1 when no cell stands there.
    int IndexAt(int row, int col) const {
        if (row < 0 || col < 0 || col >= _width) {
            return -1;
        }
        const long long idx = static_cast<long long>(row) * _width + col;
        return idx < Count() ? static_cast<int>(idx) : -1;
    }

    // The first open cell from i in one direction over closed cells, or -1
    // at the board's edge.
    int FirstOpen(int i, int dr, int dc) const {
        // By index: a sideways walk ends after as many steps as columns lie
        // on that side of i's column.
        const int col = Col(i);
        int steps = dc < 0 ? col : (dc > 0 ? _width - 1 - col : Count());
        const int step = dr * _width + dc;
        // The board's ends bound the walk too: one bound, one test a step.
        if (step > 0) {
            steps = std::min(steps, (Count() - 1 - i) / step);
        } else if (step < 0) {
            steps = std::min(steps, i / -step);
        }
        for (int j = i + step; steps > 0; j += step, --steps) {
            if (IsOpen(j)) {
                return j;
            }
        }
        return -1;
    }

    // The open cells that are neighbours of i (touching, or on a line with
    // only closed cells between): the first open cell in each direction.
    // From `firstDirection` on, only the directions from there are walked.
    int OpenNeighbours(int i, std::array<int, 8>& out, std::size_t firstDirection = 0) const {
        int n = 0;
        for (std::size_t d = firstDirection; d < Directions.size(); ++d) {
            const int j = FirstOpen(i, Directions[d][0], Directions[d][1]);
            if (j >= 0) {
                out[static_cast<std::size_t>(n++)] = j;
            }
        }
        return n;
    }

    // The eight surrounding cells, then the first cell of the next row for
    // a cell in the last column and the last cell of the previous row for a
    // cell in the first column (a list: on a board one wide they repeat).
    int Surrounding(int i, std::array<int, 10>& out) const {
        int n = 0;
        const int row = Row(i);
        const int col = Col(i);
        for (const auto& [dr, dc] : Directions) {
            const int j = IndexAt(row + dr, col + dc);
            if (j >= 0) {
                out[static_cast<std::size_t>(n++)] = j;
            }
        }
        if (col == _width - 1) {
            const int j = IndexAt(row + 1, 0);
            if (j >= 0) {
                out[static_cast<std::size_t>(n++)] = j;
            }
        }
        if (col == 0 && row > 0) {
            const int j = IndexAt(row - 1, _width - 1);
            if (j >= 0) {
                out[static_cast<std::size_t>(n++)] = j;
            }
        }
        return n;
    }

private:
    std::vector<std::uint8_t> _digits;
    std::vector<std::uint8_t> _open;
    int _width;
    const BoardData::CellList* _cells;
};

// The board's digits and open flags, as the data keeps them when in step,
// into the given arrays.
void FlatCells(const BoardData& data, std::vector<std::uint8_t>& digits, std::vector<std::uint8_t>& open) {
    if (data.IsInStep()) {
        digits.assign(data.Digits().begin(), data.Digits().end());
        open.assign(data.OpenFlags().begin(), data.OpenFlags().end());
        return;
    }
    digits.clear();
    open.clear();
    for (const auto& cell : data.Cells()) {
        digits.push_back(cell->Number());
        open.push_back(cell->IsClosed() ? 0 : 1);
    }
}

// The board's grid on the given arrays' storage.
Grid BoardGrid(const BoardModel& board, std::vector<std::uint8_t>&& digits,
               std::vector<std::uint8_t>&& open) {
    FlatCells(board.GetData(), digits, open);
    return Grid(std::move(digits), std::move(open), board.Width(), &board.Cells());
}

bool DigitsMatch(int a, int b) {
    return Utils::NumbersMatch(a, b);
}

// Swaps from the back: while n > 1, k = Next(n), n - 1, swap k and n.
void ShuffleCells(std::vector<int>& list, Base::Random& random) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = random.Next(n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

int IndexOnBoard(const BoardModel& board, const BoardCellPtr& cell, const char* paramName) {
    const int idx = cell ? board.GetData().IndexOfCell(*cell) : -1;
    if (idx < 0) {
        throw Base::ArgumentException("The cell is not on the board", paramName);
    }
    return idx;
}

} // namespace

// The arrays of one re-deal, kept by the workspace's owner from add step to
// add step so that a re-deal allocates nothing once it has run as large.
struct CellsGenerator::Workspace::Arrays {
    std::vector<std::uint8_t> Digits;
    std::vector<std::uint8_t> Open;
    std::vector<int> NewCells;
    std::vector<int> Pool;
    std::vector<std::uint8_t> IsNew;
    std::vector<std::uint8_t> Finalized;
    std::vector<std::array<int, 8>> Neighbours;
    std::vector<std::int8_t> NeighbourCounts;
    std::vector<int> OpenCells;
    std::vector<int> Available;
    std::vector<int> Choice;
    std::vector<int> Shuffled;
    std::vector<int> Queue;
    std::vector<std::int64_t> Place;
};

CellsGenerator::Workspace::Workspace() = default;
CellsGenerator::Workspace::~Workspace() = default;
CellsGenerator::Workspace::Workspace(Workspace&&) noexcept = default;
CellsGenerator::Workspace& CellsGenerator::Workspace::operator=(Workspace&&) noexcept = default;

CellsGenerator::Workspace::Arrays& CellsGenerator::Workspace::Get() {
    if (!_arrays) {
        _arrays = std::make_unique<Arrays>();
    }
    return *_arrays;
}

namespace {

using RedealStorage = CellsGenerator::Workspace::Arrays;

// The working state of one re-deal. Cells are told by their index on the
// board, which the re-deal never changes.
class Redeal {
public:
    Redeal(BoardModel& board, const std::vector<CellAndPos>& newCells, Base::Random& random,
           RedealStorage& storage)
        : _storage(storage), _board(board),
          _grid(BoardGrid(board, std::move(_storage.Digits), std::move(_storage.Open))), _random(random),
          _newCells(Indices(board, newCells, _storage.NewCells)),
          _pool(DigitsOf(_grid, _newCells, _storage.Pool)), _draw(_pool, random),
          _isNew(Filled(_storage.IsNew, _grid.Count(), 0)),
          _finalized(Filled(_storage.Finalized, _grid.Count(), 0)), _neighbours(_storage.Neighbours),
          _neighbourCounts(Filled(_storage.NeighbourCounts, _grid.Count(), NotWalked)),
          _open(Cleared(_storage.OpenCells)), _available(Cleared(_storage.Available)),
          _choice(Cleared(_storage.Choice)) {
        _neighbours.resize(std::max(_neighbours.size(), static_cast<std::size_t>(_grid.Count())));
    }
    ~Redeal() { _grid.Release(_storage.Digits, _storage.Open); }
    Redeal(const Redeal&) = delete;
    Redeal& operator=(const Redeal&) = delete;

    CellsGenerator::RedealResult Run(int pairsCount,
                                     const std::optional<std::vector<CellPair>>& pairsBefore) {
        DigitSet seen;
        for (int i = 0; i < _grid.Count(); ++i) {
            if (!_grid.IsOpen(i)) {
                continue;
            }
            _open.push_back(i);
            const int digit = _grid.Digit(i);
            if (!seen.Contains(digit)) {
                seen.Add(digit);
                _available.push_back(digit);
            }
        }
        if (_open.empty()) {
            return {};
        }
        // The cells this step appended are the new ones. (Telling them by
        // generation would take old cells for new once the generation
        // counter wraps or restarts, and re-deal their digits.)
        for (const int idx : _newCells) {
            _isNew[static_cast<std::size_t>(idx)] = true;
        }
        if (pairsBefore) {
            for (const auto& pair : *pairsBefore) {
                _finalized[static_cast<std::size_t>(IndexOnBoard(_board, pair.CellA, "pairsBefore"))] = true;
                _finalized[static_cast<std::size_t>(IndexOnBoard(_board, pair.CellB, "pairsBefore"))] = true;
            }
        }
        if (pairsCount >= 1) {
            MakePairs(pairsCount);
        }
        for (const int idx : _open) {
            if (!_isNew[static_cast<std::size_t>(idx)]) {
                _finalized[static_cast<std::size_t>(idx)] = true;
            }
        }
        const bool safe = pairsCount >= 1 && !_result.Failed;
        for (const int idx : _newCells) {
            if (_finalized[static_cast<std::size_t>(idx)]) {
                continue;
            }
            const int digit = safe ? ChooseSafeNumber(idx) : _draw.GetFromArray(_available);
            _grid.SetDigit(idx, static_cast<std::uint8_t>(digit));
            if (safe) {
                _finalized[static_cast<std::size_t>(idx)] = true;
            }
        }
        return std::move(_result);
    }

private:
    template <typename T>
    static std::vector<T>& Filled(std::vector<T>& list, int count, std::type_identity_t<T> value) {
        list.assign(static_cast<std::size_t>(count), value);
        return list;
    }
    static std::vector<int>& Cleared(std::vector<int>& list) {
        list.clear();
        return list;
    }
    static std::vector<int>& Indices(const BoardModel& board, const std::vector<CellAndPos>& cells,
                                     std::vector<int>& indices) {
        indices.clear();
        for (const auto& entry : cells) {
            indices.push_back(IndexOnBoard(board, entry.Cell, "newCells"));
        }
        return indices;
    }
    // The draw pool: the new cells' digits as appended, duplicates kept.
    static std::vector<int>& DigitsOf(const Grid& grid, const std::vector<int>& indices,
                                      std::vector<int>& digits) {
        digits.clear();
        for (const int idx : indices) {
            digits.push_back(grid.Digit(idx));
        }
        return digits;
    }

    // The open neighbours of a cell, walked once: a re-deal changes digits,
    // never which cells are open.
    std::span<const int> OpenNeighbours(int idx) {
        const auto i = static_cast<std::size_t>(idx);
        if (_neighbourCounts[i] == NotWalked) {
            _neighbourCounts[i] = static_cast<std::int8_t>(_grid.OpenNeighbours(idx, _neighbours[i]));
        }
        return {_neighbours[i].data(), static_cast<std::size_t>(_neighbourCounts[i])};
    }

    bool IsNew(int idx) const { return _isNew[static_cast<std::size_t>(idx)] != 0; }
    bool IsFinalized(int idx) const { return _finalized[static_cast<std::size_t>(idx)] != 0; }
    int Digit(int idx) const { return _grid.Digit(idx); }
    CellAndPos Entry(int idx) const {
        return {_board.Cells()[static_cast<std::size_t>(idx)], _board.FindPos(idx)};
    }

    void MakePairs(int pairsCount) {
        std::vector<int>& shuffled = Cleared(_storage.Shuffled);
        for (const int idx : _open) {
            if (!IsFinalized(idx)) {
                shuffled.push_back(idx);
            }
        }
        ShuffleCells(shuffled, _random);
        // The candidates as a queue: the front is taken, a cell goes back at
        // the end, a partner leaves from anywhere. Each live cell knows its
        // place, so the first candidate among a cell's neighbours is the one
        // with the lowest place, found without walking the queue.
        Candidates candidates(shuffled, _finalized.size(), _storage.Queue, _storage.Place);
        auto newLeft = static_cast<int>(
            std::count_if(shuffled.begin(), shuffled.end(), [this](int idx) { return IsNew(idx); }));
        for (int pass = 0; pass < pairsCount; ++pass) {
            for (;;) {
                if (candidates.Size() < 2 || newLeft == 0) {
                    return;
                }
                const int cell = candidates.PopFront();
                if (!IsNew(cell)) {
                    // At least one new candidate remains, so turning the
                    // list reaches it.
                    candidates.PushBack(cell);
                    continue;
                }
                int partnerIdx = -1;
                for (const int idx : OpenNeighbours(cell)) {
                    if (!IsNew(idx) && candidates.Contains(idx) &&
                        (partnerIdx < 0 || candidates.Place(idx) < candidates.Place(partnerIdx))) {
                        partnerIdx = idx;
                    }
                }
                if (partnerIdx < 0) {
                    candidates.PushBack(cell);
                    if (++_result.Attempts > MaxFailedAttempts) {
                        _result.Failed = true;
                        return;
                    }
                    continue;
                }
                const std::array<int, 1> digit = {Digit(partnerIdx)};
                _grid.SetDigit(cell, static_cast<std::uint8_t>(_draw.GetFromArray(digit)));
                _finalized[static_cast<std::size_t>(cell)] = true;
                _finalized[static_cast<std::size_t>(partnerIdx)] = true;
                candidates.Erase(partnerIdx);
                --newLeft;
                const CellAndPos a = Entry(cell);
                const CellAndPos b = Entry(partnerIdx);
                _result.Pairs.push_back({a.Cell, a.Pos, b.Cell, b.Pos});
                break;
            }
        }
    }

    // A queue of cell indices where every live cell knows its place.
    class Candidates {
    public:
        Candidates(const std::vector<int>& cells, std::size_t indexBound, std::vector<int>& queue,
                   std::vector<std::int64_t>& place)
            : _queue(queue), _place(place) {
            _queue.clear();
            _place.assign(indexBound, -1);
            for (const int cell : cells) {
                PushBack(cell);
            }
        }
        int Size() const { return _live; }
        bool Contains(int cell) const { return _place[static_cast<std::size_t>(cell)] >= 0; }
        std::int64_t Place(int cell) const { return _place[static_cast<std::size_t>(cell)]; }
        void PushBack(int cell) {
            _place[static_cast<std::size_t>(cell)] = static_cast<std::int64_t>(_queue.size());
            _queue.push_back(cell);
            ++_live;
        }
        int PopFront() {
            // Entries of cells that left or moved back are skipped.
            while (_place[static_cast<std::size_t>(_queue[_head])] != static_cast<std::int64_t>(_head)) {
                ++_head;
            }
            const int cell = _queue[_head++];
            Erase(cell);
            return cell;
        }
        void Erase(int cell) {
            _place[static_cast<std::size_t>(cell)] = -1;
            --_live;
        }

    private:
        std::vector<int>& _queue;
        std::size_t _head = 0;
        std::vector<std::int64_t>& _place;
        int _live = 0;
    };

    // Settled new cells that are neighbours of `target`.
    int FinalizedNewNeighbours(int target, std::array<int, 8>& out) {
        int n = 0;
        for (const int c : OpenNeighbours(target)) {
            if (c != target && IsNew(c) && IsFinalized(c)) {
                out[static_cast<std::size_t>(n++)] = c;
            }
        }
        return n;
    }

    int ChooseSafeNumber(int target) {
        DigitSet forbidden;
        std::array<int, 10> around{};
        const int aroundCount = _grid.Surrounding(target, around);
        for (int k = 0; k < aroundCount; ++k) {
            const int j = around[static_cast<std::size_t>(k)];
            if (_grid.IsOpen(j) && IsFinalized(j)) {
                forbidden.AddWithComplement(Digit(j));
            }
        }
        const std::span<const int> firstOpen = OpenNeighbours(target);
        const auto firstOpenCount = static_cast<int>(firstOpen.size());
        for (int k = 0; k < firstOpenCount; ++k) {
            const int j = firstOpen[static_cast<std::size_t>(k)];
            if (IsFinalized(j)) {
                forbidden.AddWithComplement(Digit(j));
            }
        }

        DigitSet paired;
        std::array<int, 8> settledNew{};
        const int settledCount = FinalizedNewNeighbours(target, settledNew);
        std::array<int, 8> further{};
        for (int k = 0; k < settledCount; ++k) {
            const int c = settledNew[static_cast<std::size_t>(k)];
            forbidden.AddWithComplement(Digit(c));
            const int furtherCount = FinalizedNewNeighbours(c, further);
            for (int m = 0; m < furtherCount; ++m) {
                const int d = further[static_cast<std::size_t>(m)];
                if (d != target && DigitsMatch(Digit(c), Digit(d))) {
                    paired.Add(Digit(c));
                    paired.Add(Digit(d));
                }
            }
        }

        // One list for every call: most new cells pass through here.
        std::vector<int>& choice = _choice;
        choice.clear();
        for (const int digit : _available) {
            if (!forbidden.Contains(digit)) {
                choice.push_back(digit);
            }
        }
        if (!choice.empty()) {
            return _draw.GetFromArray(choice);
        }
        for (const int digit : _available) {
            if (paired.Contains(digit)) {
                choice.push_back(digit);
            }
        }
        if (!choice.empty()) {
            return _draw.GetFromArray(choice);
        }

        // Every digit conflicts: take those with the fewest conflicts. A
        // settled cell right next to the target counts twice, once as
        // surrounding and once as the first open cell of its direction.
        int fewest = -1;
        for (const int digit : _available) {
            int conflicts = 0;
            for (int k = 0; k < settledCount; ++k) {
                conflicts += DigitsMatch(digit, Digit(settledNew[static_cast<std::size_t>(k)])) ? 1 : 0;
            }
            for (int k = 0; k < aroundCount; ++k) {
                const int j = around[static_cast<std::size_t>(k)];
                conflicts += _grid.IsOpen(j) && IsFinalized(j) && DigitsMatch(digit, Digit(j)) ? 1 : 0;
            }
            for (int k = 0; k < firstOpenCount; ++k) {
                const int j = firstOpen[static_cast<std::size_t>(k)];
                conflicts += IsFinalized(j) && DigitsMatch(digit, Digit(j)) ? 1 : 0;
            }
            if (fewest < 0 || conflicts < fewest) {
                fewest = conflicts;
                choice.clear();
            }
            if (conflicts == fewest) {
                choice.push_back(digit);
            }
        }
        return _draw.GetFromArray(choice);
    }

    static constexpr std::int8_t NotWalked = -1;
    RedealStorage& _storage;
    BoardModel& _board;
    Grid _grid;
    Base::Random& _random;
    std::vector<int>& _newCells;
    std::vector<int>& _pool;
    CellGeneratorRandom _draw;
    // Flags as bytes: a bit vector costs a shift and mask on every test.
    std::vector<std::uint8_t>& _isNew;
    std::vector<std::uint8_t>& _finalized;
    // Entries are written before they are read (see OpenNeighbours).
    std::vector<std::array<int, 8>>& _neighbours;
    std::vector<std::int8_t>& _neighbourCounts;
    std::vector<int>& _open;
    std::vector<int>& _available;
    std::vector<int>& _choice;
    CellsGenerator::RedealResult _result;
};

std::vector<CellAndPos> CellsFrom(const BoardModel& board, std::size_t first) {
    std::vector<CellAndPos> cells;
    const auto& list = board.Cells();
    for (std::size_t i = first; i < list.size(); ++i) {
        if (!list[i]->IsPattern()) {
            cells.push_back({list[i], board.FindPos(static_cast<int>(i))});
        }
    }
    return cells;
}

void Append(BoardModel& board, std::optional<int> cellsCount, BoardActionEvents& events) {
    events = cellsCount ? board.AddNonClosedCells(*cellsCount) : board.DuplicateNonClosedCells();
}

} // namespace

std::vector<CellAndPos> CellsGenerator::Generate(CellsGeneratorEnum type, BoardModel& board,
                                                 std::optional<int> cellsCount, bool isTutorial,
                                                 BoardActionEvents& events, Base::Random& random,
                                                 RedealResult* redeal) {
    Workspace workspace;
    return Generate(type, board, cellsCount, isTutorial, events, random, workspace, redeal);
}

std::vector<CellAndPos> CellsGenerator::Generate(CellsGeneratorEnum type, BoardModel& board,
                                                 std::optional<int> cellsCount, bool isTutorial,
                                                 BoardActionEvents& events, Base::Random& random,
                                                 Workspace& workspace, RedealResult* redeal) {
    const std::size_t before = board.Cells().size();
    RedealResult result;
    // The new cells, listed once: a re-deal changes their digits, not the cells.
    std::optional<std::vector<CellAndPos>> added;
    switch (type) {
    case CellsGeneratorEnum::SavePairs:
    case CellsGeneratorEnum::Random:
        if (isTutorial) {
            AddTutorialCells(board);
            events.clear();
            break;
        }
        if (type == CellsGeneratorEnum::SavePairs) {
            const auto borderCells = GetBorderPairs(board);
            auto pairsBefore = board.Matches().EnumeratePairsNonIntersectingEdmondBlossom(false);
            const int pairsCount = static_cast<int>(pairsBefore.size() + borderCells.size() / 2);
            Append(board, cellsCount, events);
            added = CellsFrom(board, before);
            result = RandomizeCellsSequentially(pairsCount, board, *added, pairsBefore, random, workspace);
        } else {
            Append(board, cellsCount, events);
            added = CellsFrom(board, before);
            result = RandomizeCellsSequentially(0, board, *added, std::nullopt, random, workspace);
        }
        break;
    default:
        events = board.DuplicateNonClosedCells();
        break;
    }
    if (redeal) {
        *redeal = std::move(result);
    }
    return added ? std::move(*added) : CellsFrom(board, before);
}

void CellsGenerator::AddTutorialCells(BoardModel& board) {
    static constexpr std::array<std::uint8_t, 3> TutorialDigits = {5, 1, 4};
    board.AddCells(TutorialDigits, 1);
}

std::vector<CellAndPos> CellsGenerator::GetBorderPairs(const BoardModel& board) {
    // The board as the classic add step would leave it, as flat arrays: the
    // copies are the entries past the board's own cells (not told by
    // generation, which may wrap), made into cells only where they pair.
    std::vector<std::uint8_t> digits;
    std::vector<std::uint8_t> open;
    FlatCells(board.GetData(), digits, open);
    const auto appended = board.GetDuplicatedCells();
    const int firstCopy = static_cast<int>(digits.size());
    for (const auto& cell : appended) {
        digits.push_back(cell.Number);
        open.push_back(cell.Number == 0 ? 0 : 1);
    }
    const Grid grid(std::move(digits), std::move(open), board.Width());
    const auto copyAt = [&](int j) -> CellAndPos {
        const auto& face = appended[static_cast<std::size_t>(j - firstCopy)];
        const auto id =
            static_cast<std::uint32_t>(board.NextCellId().Value + static_cast<std::uint32_t>(j - firstCopy));
        return {std::make_shared<BoardCellData>(id, face.Number, face.Number == 0, face.Generation),
                board.FindPos(j)};
    };
    std::vector<bool> used(static_cast<std::size_t>(grid.Count()), false);
    std::vector<CellAndPos> result;
    std::array<int, 8> neighbours{};
    for (int old = 0; old < firstCopy; ++old) {
        if (!grid.IsOpen(old)) {
            continue;
        }
        // A copy lies after every old cell: only the forward directions reach one.
        const int count = grid.OpenNeighbours(old, neighbours, FirstForwardDirection);
        int best = -1;
        for (int k = 0; k < count; ++k) {
            const int j = neighbours[static_cast<std::size_t>(k)];
            if (j >= firstCopy && !used[static_cast<std::size_t>(j)] &&
                DigitsMatch(grid.Digit(old), grid.Digit(j)) && (best < 0 || j < best)) {
                best = j;
            }
        }
        if (best >= 0) {
            used[static_cast<std::size_t>(best)] = true;
            result.push_back({board.Cells()[static_cast<std::size_t>(old)], board.FindPos(old)});
            result.push_back(copyAt(best));
        }
    }
    return result;
}

CellsGenerator::RedealResult CellsGenerator::RandomizeCellsSequentially(
    int pairsCount, BoardModel& board, const std::vector<CellAndPos>& newCells,
    const std::optional<std::vector<CellPair>>& pairsBefore, Base::Random& random) {
    Workspace workspace;
    return RandomizeCellsSequentially(pairsCount, board, newCells, pairsBefore, random, workspace);
}

CellsGenerator::RedealResult CellsGenerator::RandomizeCellsSequentially(
    int pairsCount, BoardModel& board, const std::vector<CellAndPos>& newCells,
    const std::optional<std::vector<CellPair>>& pairsBefore, Base::Random& random, Workspace& workspace) {
    Redeal redeal(board, newCells, random, workspace.Get());
    return redeal.Run(pairsCount, pairsBefore);
}

bool CellsGenerator::AreNeighbors(const BoardModel& board, CellPos a, CellPos b) {
    const int dr = std::abs(a.Row - b.Row);
    const int dc = std::abs(a.Col - b.Col);
    if (dr <= 1 && dc <= 1 && (dr != 0 || dc != 0)) {
        return true;
    }
    if (dr != 0 && dc != 0 && dr != dc) {
        return false;
    }
    const int stepRow = (b.Row > a.Row) - (b.Row < a.Row);
    const int stepCol = (b.Col > a.Col) - (b.Col < a.Col);
    for (int k = 1; k < std::max(dr, dc); ++k) {
        const auto cell = board.TryToFindCell({a.Row + k * stepRow, a.Col + k * stepCol});
        if (cell && !cell->IsClosed()) {
            return false;
        }
    }
    return true;
}

} // namespace Corvane::Tallyrun::Gameplay
