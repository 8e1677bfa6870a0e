// Speed of the pair search on boards of 35 to 30,000 cells, half of them
// open. "Random" boards hold random digits, so a pair is usually near the
// start; "NoPair" boards are dealt so that no two open cells match, which
// makes every search walk the whole board (the game-over test on a lost
// board). Beside each search, the yardstick: a plain independent
// implementation of the same rules over flat arrays (nearest open cell in
// each forward direction; greedy pairs plus augmenting paths for the
// disjoint set), which the board engine should stay close to.
#include "base/Random.h"
#include "board/model/BoardModel.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Corvane::Tallyrun::Gameplay::BoardCellData;
using Corvane::Tallyrun::Gameplay::BoardData;
using Corvane::Tallyrun::Gameplay::BoardModel;
using Corvane::Tallyrun::Gameplay::BoardModelSettings;
using Corvane::Tallyrun::Gameplay::CellNeighboursSelectMode;
using Corvane::Tallyrun::Gameplay::MatchSettings;

enum class Kind { Random, NoPair };

// The generator is seeded with the cell count, so one size gives the same open cells on every run,
// for the engine and the yardstick alike. NoPair changes only the digits of open cells afterwards.
std::unique_ptr<BoardModel> MakeBoard(int count, Kind kind) {
    Corvane::Base::Random random(count);
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Shuffles the indices, then opens the first half of that order. The number of open cells is
    // therefore exact, not a matter of chance: 35 cells give 17 open and 18 closed.
    for (int k = 0; k < count; ++k) {
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(random.Next(k, count))]);
    }
    std::vector<bool> open(static_cast<std::size_t>(count));
    for (int k = 0; k < count / 2; ++k) {
        open[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = true;
    }
    BoardData::CellList cells;
    for (int i = 0; i < count; ++i) {
        const auto digit = static_cast<std::uint8_t>(1 + random.Next(9));
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit,
                                                        !open[static_cast<std::size_t>(i)], 0));
    }
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(7);
    auto board = std::make_unique<BoardModel>(
        std::make_shared<BoardData>(BoardModel::DefaultWidth, std::move(cells),
                                    Corvane::Tallyrun::Gameplay::BoardRules{}, std::nullopt, std::nullopt,
                                    std::nullopt, 0, MatchSettings::Everything),
        settings);
    if (kind == Kind::NoPair) {
        // 1 to 5 match only themselves, and a cell has at most four earlier
        // neighbours, so one of the five always differs from all of them.
        for (int i = 0; i < count; ++i) {
            auto& cell = *board->Cells()[static_cast<std::size_t>(i)];
            if (cell.IsClosed()) {
                continue;
            }
            // The walk goes up the board, so earlier open cells already hold 1 to 5 and six slots
            // are enough, slot 0 staying unused. With 1, 2 and 4 taken, the loop below stops at 3.
            std::vector<bool> taken(6);
            for (const int j : board->Matches().GetNeighbourIndices(i, CellNeighboursSelectMode::Lesser)) {
                taken[board->Cells()[static_cast<std::size_t>(j)]->Number()] = true;
            }
            std::uint8_t digit = 1;
            while (taken[digit]) {
                ++digit;
            }
            cell.SetNumber(digit);
        }
    }
    return board;
}

// The yardstick: the board as two flat arrays and the plain walks.
class Plain {
public:
    explicit Plain(const BoardModel& board) : _width(board.Width()) {
        for (const auto& cell : board.Cells()) {
            _digit.push_back(cell->Number());
            _open.push_back(cell->IsClosed() ? 0 : 1);
        }
        _n = static_cast<int>(_digit.size());
    }

    // Nearest open cell from i in steps of `step` on one side (-1, 0, 1) of
    // i's column, or -1.
    int Nearest(int i, int step, int side) const {
        // The column test ends a diagonal that runs over the side. At width 9, cell 9 is in column
        // 0 and a step of 8 lands on cell 17, column 8 of the same row, so the walk to the left
        // stops. Side 0 has no test: straight down keeps its column, and a step of 1 may run on
        // into the next row.
        const int col = i % _width;
        for (int j = i + step; j < _n; j += step) {
            const int c = j % _width;
            if ((side < 0 && c >= col) || (side > 0 && c <= col)) {
                return -1;
            }
            if (_open[static_cast<std::size_t>(j)]) {
                return j;
            }
        }
        return -1;
    }
    int Touch() const {
        int sum = 0;
        for (int i = 0; i < _n; ++i) {
            // The flag is 0 or 1, so only the lowest bit of an open digit is left: an open 7 adds
            // 1, an open 6 or a closed 7 adds 0. The sum serves only to make the loop read both
            // arrays at each cell.
            sum += _digit[static_cast<std::size_t>(i)] & _open[static_cast<std::size_t>(i)];
        }
        return sum;
    }
    bool Fits(int a, int b) const {
        const int x = _digit[static_cast<std::size_t>(a)];
        const int y = _digit[static_cast<std::size_t>(b)];
        return x == y || x + y == 10;
    }
    // The forward neighbours of i that fit it, at most four.
    int Pairs(int i, std::array<int, 4>& out) const {
        // Entries of `out` past the returned count keep whatever an earlier call left there.
        int count = 0;
        const int forward = Nearest(i, 1, 0);
        if (forward >= 0 && Fits(i, forward)) {
            out[static_cast<std::size_t>(count++)] = forward;
        }
        // With cells 1 to 8 closed at width 9, cell 0 finds cell 9 both in reading order and
        // straight down; the test against `forward` keeps that pair from being listed twice. These
        // three walks run in different columns, so they cannot meet each other.
        for (const int j : {Nearest(i, _width, 0), Nearest(i, _width - 1, -1), Nearest(i, _width + 1, 1)}) {
            if (j >= 0 && j != forward && Fits(i, j)) {
                out[static_cast<std::size_t>(count++)] = j;
            }
        }
        return count;
    }
    // Not inlined, so that an instruction profile finds each search by name.
    [[gnu::noinline]] std::optional<std::pair<int, int>> FirstPair() const {
        std::array<int, 4> found{};
        for (int i = 0; i < _n; ++i) {
            if (_open[static_cast<std::size_t>(i)] && Pairs(i, found) > 0) {
                return std::pair(i, found[0]);
            }
        }
        return std::nullopt;
    }
    // Looks only forward from each cell, so a pair appears once, smaller index first. One cell may
    // be in several pairs.
    [[gnu::noinline]] std::vector<std::pair<int, int>> EveryPair() const {
        std::vector<std::pair<int, int>> pairs;
        std::array<int, 4> found{};
        for (int i = 0; i < _n; ++i) {
            if (_open[static_cast<std::size_t>(i)]) {
                const int count = Pairs(i, found);
                for (int k = 0; k < count; ++k) {
                    pairs.emplace_back(i, found[static_cast<std::size_t>(k)]);
                }
            }
        }
        return pairs;
    }
    // Greedy pairs, then an augmenting-path search (blossoms contracted)
    // from each cell left single. Returns the number of pairs.
    [[gnu::noinline]] int Matching() {
        const auto pairs = EveryPair();
        // Counts go one slot to the right so that the running sum turns them into offsets: the
        // neighbours of v lie in _adj from _start[v] up to, but not including, _start[v + 1]. For
        // three cells with pairs (0, 1) and (0, 2), the counts 0, 2, 1, 1 become 0, 2, 3, 4.
        _start.assign(static_cast<std::size_t>(_n) + 1, 0);
        for (const auto& [a, b] : pairs) {
            ++_start[static_cast<std::size_t>(a) + 1];
            ++_start[static_cast<std::size_t>(b) + 1];
        }
        for (int v = 0; v < _n; ++v) {
            _start[static_cast<std::size_t>(v) + 1] += _start[static_cast<std::size_t>(v)];
        }
        _adj.resize(pairs.size() * 2);
        std::vector<int> fill(_start.begin(), _start.end() - 1);
        for (const auto& [a, b] : pairs) {
            _adj[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)] = b;
            _adj[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = a;
        }
        _match.assign(static_cast<std::size_t>(_n), -1);
        int size = 0;
        // Taking pairs in list order can fall short. Of (0, 1), (0, 2) and (1, 3) it takes the
        // first and leaves 2 and 3 single, though two pairs are possible; Augment makes up the
        // difference.
        for (const auto& [a, b] : pairs) {
            if (_match[static_cast<std::size_t>(a)] < 0 && _match[static_cast<std::size_t>(b)] < 0) {
                _match[static_cast<std::size_t>(a)] = b;
                _match[static_cast<std::size_t>(b)] = a;
                ++size;
            }
        }
        _parent.assign(static_cast<std::size_t>(_n), -1);
        _base.resize(static_cast<std::size_t>(_n));
        std::iota(_base.begin(), _base.end(), 0);
        _used.assign(static_cast<std::size_t>(_n), 0);
        _mark.assign(static_cast<std::size_t>(_n), 0);
        for (int v = 0; v < _n; ++v) {
            // Cells without neighbours, closed ones included, cannot start a path. One try per
            // cell is enough, since by the theory of augmenting paths a cell that fails once also
            // fails after later gains.
            if (_match[static_cast<std::size_t>(v)] < 0 &&
                _start[static_cast<std::size_t>(v)] != _start[static_cast<std::size_t>(v) + 1]) {
                size += Augment(v) ? 1 : 0;
            }
        }
        return size;
    }

private:
    std::size_t Ix(int v) const { return static_cast<std::size_t>(v); }

    // Finds the base where the tree paths of two outer vertices (an even distance from the root)
    // meet. The path from a is marked up to the root, the one tree vertex without a partner, then
    // b climbs until it steps on a mark. A new stamp for each call voids old marks without
    // clearing the array.
    int Lca(int a, int b) {
        ++_stamp;
        while (true) {
            a = _base[Ix(a)];
            _mark[Ix(a)] = _stamp;
            if (_match[Ix(a)] < 0) {
                break;
            }
            a = _parent[Ix(_match[Ix(a)])];
        }
        while (true) {
            b = _base[Ix(b)];
            if (_mark[Ix(b)] == _stamp) {
                return b;
            }
            b = _parent[Ix(_match[Ix(b)])];
        }
    }
    // Climbs one side of an odd cycle from v to its base c, two vertices at a time, collecting the
    // bases to merge. Parents are pointed back across the closing edge, so a path can later run
    // round the cycle the other way. _base must not change here: the second walk still needs the
    // old values to know where to stop.
    void Mark(int v, int c, int child, std::vector<int>& bases) {
        while (_base[Ix(v)] != c) {
            bases.push_back(_base[Ix(v)]);
            bases.push_back(_base[Ix(_match[Ix(v)])]);
            _parent[Ix(v)] = child;
            child = _match[Ix(v)];
            v = _parent[Ix(_match[Ix(v)])];
        }
    }
    // Grows a tree of alternating free and matched edges breadth first, with only outer vertices
    // in the queue. Reaching another single cell adds one pair; otherwise _match stays as it was.
    // The search expects _used, _base and _parent at their rest values and restores them before it
    // returns.
    bool Augment(int root) {
        std::vector<int> queue{root};
        // Every vertex this search gave a parent, a base or a place in the queue.
        std::vector<int> tree{root};
        _used[Ix(root)] = 1;
        std::vector<int> bases;
        int found = -1;
        for (std::size_t head = 0; head < queue.size() && found < 0; ++head) {
            const int v = queue[head];
            for (int e = _start[Ix(v)]; e < _start[Ix(v) + 1] && found < 0; ++e) {
                const int t = _adj[Ix(e)];
                if (_base[Ix(v)] == _base[Ix(t)] || _match[Ix(v)] == t) {
                    continue;
                }
                // True when t is already an outer vertex: the root, or a cell whose partner has a
                // parent. Such an edge closes an odd cycle, which is contracted into its base c.
                if (t == root || (_match[Ix(t)] >= 0 && _parent[Ix(_match[Ix(t)])] >= 0)) {
                    const int c = Lca(v, t);
                    bases.clear();
                    Mark(v, c, t, bases);
                    Mark(t, c, v, bases);
                    // Only tree vertices can lie on the cycle, so the rest of the board is not
                    // scanned. Inner vertices become outer by the contraction and join the queue,
                    // as their other edges can now be followed.
                    for (const int u : tree) {
                        if (std::find(bases.begin(), bases.end(), _base[Ix(u)]) != bases.end()) {
                            _base[Ix(u)] = c;
                            if (!_used[Ix(u)]) {
                                _used[Ix(u)] = 1;
                                queue.push_back(u);
                            }
                        }
                    }
                } else if (_parent[Ix(t)] < 0) {
                    _parent[Ix(t)] = v;
                    tree.push_back(t);
                    if (_match[Ix(t)] < 0) {
                        found = t;
                    } else {
                        // t is an inner vertex and is only passed through; the search goes on from
                        // its partner. The partner gets no parent, and the test for outer vertices
                        // above relies on that.
                        const int partner = _match[Ix(t)];
                        _used[Ix(partner)] = 1;
                        queue.push_back(partner);
                        tree.push_back(partner);
                    }
                }
            }
        }
        // Flips the path from its far end; the old partner of u must be read before it is
        // overwritten. With 0 and 1 paired and a search from 2 that reaches 3 through 1, 3 takes 1
        // and then 0 takes 2. The root had no partner, so the loop ends at -1.
        for (int t = found; t >= 0;) {
            const int u = _parent[Ix(t)];
            const int next = _match[Ix(u)];
            _match[Ix(t)] = u;
            _match[Ix(u)] = t;
            t = next;
        }
        // Only what this search touched goes back.
        for (const int u : tree) {
            _used[Ix(u)] = 0;
            _base[Ix(u)] = u;
            _parent[Ix(u)] = -1;
        }
        return found >= 0;
    }

    int _width;
    int _n = 0;
    std::vector<std::uint8_t> _digit;
    std::vector<std::uint8_t> _open;
    std::vector<int> _start;
    std::vector<int> _adj;
    std::vector<int> _match;
    std::vector<int> _parent;
    // Base of the contracted blossom that holds the vertex, or the vertex itself while it is in
    // none.
    std::vector<int> _base;
    std::vector<std::uint8_t> _used;
    std::vector<std::uint32_t> _mark;
    // Raised before each use and not reset between calls of Matching, so it differs from the zeros
    // written to _mark there.
    std::uint32_t _stamp = 0;
};

// One board, built before the timed loop, serves all iterations, so a search passed in must leave
// its cells as they are.
template <typename F> void Run(benchmark::State& state, Kind kind, F search) {
    const int count = static_cast<int>(state.range(0));
    const auto board = MakeBoard(count, kind);
    // A single leftover pair would let the search stop early and the time would no longer stand
    // for a full walk, so the deal is checked first.
    if (kind == Kind::NoPair && board->Matches().TryFindFirstPair(false)) {
        state.SkipWithError("the board has a pair");
        return;
    }
    for (auto _ : state) {
        search(*board);
    }
    state.SetComplexityN(count);
}

void FirstPairRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindFirstPair(false)); });
}
void FirstPairNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().TryFindFirstPair(false)); });
}
void RandomPairRandom(benchmark::State& state) {
    Run(state, Kind::Random, [](BoardModel& b) {
        benchmark::DoNotOptimize(b.Matches().TryFindRandomPairNonUniformly(b.Random()));
    });
}
void RandomPairNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair, [](BoardModel& b) {
        benchmark::DoNotOptimize(b.Matches().TryFindRandomPairNonUniformly(b.Random()));
    });
}
void DisjointPairsRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().EnumeratePairs(false)); });
}
void HammerRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().FindCellThatCreatesPairIfDestroyed()); });
}
void HammerNoPair(benchmark::State& state) {
    Run(state, Kind::NoPair,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().FindCellThatCreatesPairIfDestroyed()); });
}

void EveryPairRandom(benchmark::State& state) {
    Run(state, Kind::Random,
        [](BoardModel& b) { benchmark::DoNotOptimize(b.Matches().EnumeratePairsIntersecting()); });
}

// Size and kind give the same deal as in Run, so the two times can be set side by side. The flat
// arrays are filled before the loop and their copying is not timed. Plain is passed non-const
// because Matching works in its member arrays.
template <typename F> void RunPlain(benchmark::State& state, Kind kind, F search) {
    const int count = static_cast<int>(state.range(0));
    const auto board = MakeBoard(count, kind);
    Plain plain(*board);
    for (auto _ : state) {
        search(plain);
    }
    state.SetComplexityN(count);
}
void YardstickFirstPairNoPair(benchmark::State& state) {
    RunPlain(state, Kind::NoPair, [](Plain& p) { benchmark::DoNotOptimize(p.FirstPair()); });
}
void YardstickEveryPairRandom(benchmark::State& state) {
    RunPlain(state, Kind::Random, [](Plain& p) { benchmark::DoNotOptimize(p.EveryPair()); });
}
void YardstickDisjointPairsRandom(benchmark::State& state) {
    RunPlain(state, Kind::Random, [](Plain& p) { benchmark::DoNotOptimize(p.Matching()); });
}
// Touching every cell once, the floor of any search.
void YardstickTouchEveryCell(benchmark::State& state) {
    RunPlain(state, Kind::Random, [](Plain& p) { benchmark::DoNotOptimize(p.Touch()); });
}

// Complexity() fits a growth curve over the five sizes, using the cell count that Run and RunPlain
// report through SetComplexityN.
#define BOARD_SIZES(bench)                                                                                   \
    BENCHMARK(bench)                                                                                         \
        ->Arg(35)                                                                                            \
        ->Arg(300)                                                                                           \
        ->Arg(1000)                                                                                          \
        ->Arg(3000)                                                                                          \
        ->Arg(30000)                                                                                         \
        ->Unit(benchmark::kMicrosecond)                                                                      \
        ->Complexity()

BOARD_SIZES(FirstPairRandom);
BOARD_SIZES(FirstPairNoPair);
BOARD_SIZES(RandomPairRandom);
BOARD_SIZES(RandomPairNoPair);
BOARD_SIZES(EveryPairRandom);
BOARD_SIZES(DisjointPairsRandom);
BOARD_SIZES(YardstickFirstPairNoPair);
BOARD_SIZES(YardstickEveryPairRandom);
BOARD_SIZES(YardstickDisjointPairsRandom);
BOARD_SIZES(YardstickTouchEveryCell);
// The hammer on a board without pairs is quadratic by its rule (a search
// per trial cell), so it stops at 3,000 cells.
BENCHMARK(HammerRandom)->Arg(35)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(HammerNoPair)->Arg(35)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
