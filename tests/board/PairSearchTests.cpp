/*
 * Small boards written as text pictures are searched for matching pairs, and the results are
 * compared with positions worked out by hand or with a second way of finding them. The pictures go
 * through the fixture's board builder, and the searches run on what the board's Matches() returns.
 * Fake rules hide or block cells, a counting random source shows how many draws a search takes,
 * and seeded random boards let different searches check one another. The last tests run searches
 * on several threads and compare them with results taken beforehand on one thread.
 */
#include "BoardFixture.h"
#include "FakeRule.h"
#include "board/model/BoardMatches.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <thread>

using namespace Corvane::Tallyrun::Gameplay;
using BoardTests::MakeBoard;

namespace {

// Counts the draws that the pair search takes from its source.
class CountingRandom : public Corvane::Base::Random {
public:
    explicit CountingRandom(int seed) : Random(seed) {}
    using Random::Next;
    // Declaring these overrides would hide the base class's other Next overloads, which the
    // using-declaration above brings back. The call names Random:: explicitly so that it skips
    // virtual dispatch; a plain Next(maxValue) would call this override again without end.
    std::int32_t Next(std::int32_t maxValue) override {
        ++Draws;
        return Random::Next(maxValue);
    }
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        ++Draws;
        return Random::Next(minValue, maxValue);
    }
    // Counts calls to the two overrides above. A call to Next() without arguments goes straight to
    // the base class and leaves the count as it is.
    int Draws = 0;
};

// Builds a board from a picture and then a second one from a clone of its data, because the random
// source goes in through the settings. The source is shared, so a test can keep its own pointer
// and read the draw count after the search.
std::unique_ptr<BoardModel> WithRandom(std::string_view picture,
                                       std::shared_ptr<Corvane::Base::Random> random) {
    auto board = MakeBoard(picture);
    BoardModelSettings settings;
    settings.Random = std::move(random);
    return std::make_unique<BoardModel>(board->GetData().Clone(), settings);
}

// Reduces each pair to its two positions, in the order the search returned them. Comparing the
// results therefore checks the order of the pairs, and which cell comes first in each, as well as
// the set.
std::vector<std::pair<CellPos, CellPos>> Positions(const std::vector<CellPair>& pairs) {
    std::vector<std::pair<CellPos, CellPos>> out;
    for (const auto& p : pairs) {
        out.emplace_back(p.PosA, p.PosB);
    }
    return out;
}

// A board of `count` cells, every other one closed at random, seeded.
std::unique_ptr<BoardModel> RandomBoard(int count, int seed) {
    Corvane::Base::Random random(seed);
    std::string picture;
    for (int i = 0; i < count; ++i) {
        // A closed cell costs one draw and an open one two, so the picture depends on the whole
        // sequence. The same count and seed give the same board again, which lets a failure be
        // repeated from its seed.
        picture += random.Next(2) == 0 ? '*' : static_cast<char>('1' + random.Next(9));
    }
    return MakeBoard(picture);
}

} // namespace

// Each picture is checked three ways: the first pair, the same search limited to what can be
// highlighted, and the number of pairs when pairs may share cells. In "191******" the 9 pairs with
// the 1 on either side, which makes two, while the two 1s are kept apart by the open 9.
TEST(PairSearch, FirstPairAcrossRowEndsAndDownColumns) {
    struct Case {
        const char* Board;
        std::optional<std::pair<CellPos, CellPos>> First;
        std::size_t AllPairs;
    };
    const Case cases[] = {
        {"********4 6********", std::pair{CellPos{0, 8}, CellPos{1, 0}}, 1},
        // Down and forward reach the same cell: one pair, found once.
        {"4******** 6********", std::pair{CellPos{0, 0}, CellPos{1, 0}}, 1},
        // An open 5 blocks the two 1s.
        {"151******", std::nullopt, 0},
        {"191******", std::pair{CellPos{0, 0}, CellPos{0, 1}}, 2},
        {"", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Board);
        const auto board = MakeBoard(c.Board);
        const auto first = board->Matches().TryFindFirstPair(false);
        // An ASSERT, so that the test ends here on a mismatch; the block below would otherwise
        // read c.First when it holds nothing.
        ASSERT_EQ(first.has_value(), c.First.has_value());
        if (first) {
            EXPECT_EQ(std::pair(first->PosA, first->PosB), *c.First);
            EXPECT_EQ(first->CellA, board->FindCell(c.First->first));
            EXPECT_NE(board->GetMatchInfo(first->CellA, first->CellB).GetMatchType(), MatchType::None);
        }
        // No rule is set and no visible window is chosen here, so limiting the search to
        // highlightable cells must give the very same pair, or none in both cases.
        EXPECT_EQ(board->Matches().TryFindFirstPair(true), first);
        EXPECT_EQ(board->Matches().EnumeratePairsIntersecting().size(), c.AllPairs);
    }
}

// Neighbours are the nearest open cells in each direction, whether or not their digits match: the
// first case lists the 3 at index 4 beside a 5. At width 9 the index is row * 9 + column, so
// down-left is a step of 8. From index 3 the steps are 11, 19 and 27, which is column 0; one step
// more gives 35, or (3, 8), on the far side of the board. The scan must stop before that wrap.
TEST(PairSearch, NeighbourScansStopAtTheBoardsEdges) {
    struct Case {
        const char* Board;
        int Cell;
        CellNeighboursSelectMode Mode;
        std::vector<int> Neighbours;
    };
    const Case cases[] = {
        // From (0, 3) down-left visits (1, 2), (2, 1), (3, 0); forward stops at the 3.
        {"***53**** ********* ********* 5******** *********", 3, CellNeighboursSelectMode::Greater, {4, 27}},
        // ...and stops there: (3, 8) lies past the left edge.
        {"***53**** ********* ********* ********5 *********", 3, CellNeighboursSelectMode::Greater, {4}},
        // Nothing down-left of (0, 0), nothing down-right of (1, 8).
        {"53******5 ********* ********* ********* *********", 0, CellNeighboursSelectMode::Greater, {1}},
        {"********* ********5 3******** 5******** *********", 17, CellNeighboursSelectMode::Greater, {18}},
        // The mirror: backward reaches the 3, up-right the 5 at (0, 3).
        {"***53**** ********* ********* 5******** *********", 27, CellNeighboursSelectMode::Lesser, {4, 3}},
        {"191******", 1, CellNeighboursSelectMode::All, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cell);
        const auto board = MakeBoard(c.Board);
        // The order counts as well as the content. In the Lesser case the expected list is 4, then
        // 3: backward in reading order comes before up-right, and the list is not sorted by index.
        EXPECT_EQ(board->Matches().GetNeighbourIndices(c.Cell, c.Mode), c.Neighbours);
    }
    const auto board = MakeBoard("191******");
    // The result lists the partners of the given cell, not the cell itself. Ids on this new board
    // equal the indices, so the 9 at index 1 has partners 0 and 2.
    EXPECT_EQ(
        BoardTests::Ids(board->Matches().EnumeratePairsTo(board->Cells()[1], CellNeighboursSelectMode::All)),
        (std::vector<std::uint32_t>{0, 2}));
    // Index 3 is a closed cell, which has no partners even though there are open cells before it.
    EXPECT_TRUE(board->Matches().EnumeratePairsTo(board->Cells()[3], CellNeighboursSelectMode::All).empty());
}

// With cell 0 not highlightable, the plain search still returns 1 + 9 at (0, 0) and (0, 1), while
// the highlight search moves on to the equal 9s at (0, 1) and (0, 2). The board shares the rule
// object, so changes made to the rule later in the test count in the next search.
TEST(PairSearch, HighlightSearchSkipsCellsARuleHides) {
    auto rule = std::make_shared<BoardTests::FakeRule>();
    rule->NotHighlightable = {0};
    const auto board = MakeBoard("1991*****", 9, std::nullopt, std::nullopt, {rule});
    EXPECT_EQ(board->Matches().TryFindFirstPair(false)->PosB, (CellPos{0, 1}));
    const auto highlighted = board->Matches().TryFindFirstPair(true);
    ASSERT_TRUE(highlighted);
    EXPECT_EQ(std::pair(highlighted->PosA, highlighted->PosB), std::pair(CellPos{0, 1}, CellPos{0, 2}));

    rule->NotMatchable = {1, 2};
    // Cells 1 and 2 can no longer match but are still open, so they keep blocking the line between
    // the two 1s at indices 0 and 3. If such cells were skipped like closed ones, those 1s would
    // form a pair.
    EXPECT_FALSE(board->Matches().TryFindFirstPair(false));
}

// The four open cells lie in a 2 by 2 block with indices 0, 1, 9 and 10, and any two of them
// match: the rows and columns sum to ten, the diagonals are equal. The graph lists each link from
// both ends. Taking the first free partner in key order gives 0 with 1, after which 9 is left with
// 10.
TEST(PairSearch, DisjointPairsFollowTheGraphOrder) {
    const auto board = MakeBoard("28******* 82");
    const auto& graph = board->Matches().BuildPairGraph(false);
    EXPECT_EQ(graph.Keys(), (std::vector<int>{0, 1, 9, 10}));
    EXPECT_EQ(graph.At(0), (std::vector<int>{1, 9, 10}));
    EXPECT_EQ(graph.At(1), (std::vector<int>{0, 9, 10}));
    EXPECT_EQ(graph.At(9), (std::vector<int>{0, 1, 10}));
    EXPECT_EQ(graph.At(10), (std::vector<int>{0, 1, 9}));
    const std::vector<std::pair<CellPos, CellPos>> expected = {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    EXPECT_EQ(Positions(board->Matches().EnumeratePairs(false)), expected);
    // The naive search is compared by count alone, so it may choose other pairs as long as the set
    // is as large.
    EXPECT_EQ(board->Matches().EnumeratePairsNonIntersectingNaive().size(), 2u);

    // Both pairs of this line use the 9 in the middle, so a set without shared cells can hold one
    // of them, and the earlier one is expected.
    const auto line = MakeBoard("191******");
    EXPECT_EQ(Positions(line->Matches().EnumeratePairsNonIntersecting(false)),
              (std::vector<std::pair<CellPos, CellPos>>{{{0, 0}, {0, 1}}}));
    EXPECT_EQ(line->Matches().EnumeratePairsNonIntersectingNaive().size(), 1u);
    EXPECT_TRUE(MakeBoard("")->Matches().EnumeratePairs(false).empty());
    EXPECT_TRUE(MakeBoard("")->Matches().EnumeratePairsNonIntersectingNaive().empty());
}

// The window starts two rows above FirstVisibleRow, but not before row 0, and ends with
// LastVisibleRow or the board's last row. For 3 to 4 that is rows 1 to 4 and four pairs. The
// extreme values check the arithmetic: subtracting 2 from the smallest 32-bit number must not wrap
// round to a large row.
TEST(PairSearch, VisibleWindowIsInclusiveAtBothEnds) {
    // Every row holds two 5s; rows also pair with each other down column 0.
    const auto board = MakeBoard("55******* 55******* 55******* 55******* 55******* 55*******");
    struct Case {
        std::int32_t First;
        std::int32_t Last;
        int MinRow;
        int MaxRow;
    };
    const Case cases[] = {
        {0, std::numeric_limits<std::int32_t>::max(), 0, 5},
        {3, 4, 1, 4},
        {2, 2, 0, 2},
        {5, 5, 3, 5},
        {10, 20, 8, 5},
        {std::numeric_limits<std::int32_t>::min(), 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.First);
        board->GetRuntimeData().FirstVisibleRow = c.First;
        board->GetRuntimeData().LastVisibleRow = c.Last;
        // The true argument applies the window; the call with false at the end of the loop ignores
        // it and finds six pairs whatever the window is. For rows 10 to 20 the window would start
        // at row 8, past the last row 5, so 5 - 8 + 1 = -2 is raised to 0 and no pair is expected.
        const auto pairs = board->Matches().EnumeratePairs(true);
        // Each row of the window holds one pair, so the largest set has one per row.
        EXPECT_EQ(static_cast<int>(pairs.size()), std::max(0, c.MaxRow - c.MinRow + 1));
        for (const auto& pair : pairs) {
            for (const int row : {pair.PosA.Row, pair.PosB.Row}) {
                EXPECT_GE(row, c.MinRow);
                EXPECT_LE(row, c.MaxRow);
            }
        }
        EXPECT_EQ(board->Matches().EnumeratePairs(false).size(), 6u);
    }
}

// Finds the pairs whose connection passes over the given cell. An open cell blocks it unless
// IgnoreOpen treats the cell as if it were closed, as the two "357" cases show. In "3** *** *7*"
// the 3 and the 7 share no line; they meet in reading order, from index 0 to 7, and cell 4 lies on
// that path. Id 9 is not on the three-cell board, which gives an empty list and no error.
TEST(PairSearch, PairsThroughOneCell) {
    struct Case {
        const char* Board;
        int Width;
        std::uint32_t Through;
        bool IgnoreOpen;
        std::vector<std::pair<CellPos, CellPos>> Pairs;
    };
    const Case cases[] = {
        {"3*7******", 9, 1, false, {{{0, 0}, {0, 2}}}},   {"357******", 9, 1, false, {}},
        {"357******", 9, 1, true, {{{0, 0}, {0, 2}}}},    {"3** *** 7**", 3, 3, false, {{{0, 0}, {2, 0}}}},
        {"3** *** *7*", 3, 4, false, {{{0, 0}, {2, 1}}}}, {"3*7", 3, 9, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Board);
        const auto board = MakeBoard(c.Board, c.Width);
        EXPECT_EQ(Positions(board->Matches().EnumeratePairsThrough(c.Through, c.IgnoreOpen)), c.Pairs);
    }
}

TEST(PairSearch, HammerChoosesTheFirstCellWhoseClosingMakesAPair) {
    const auto board = MakeBoard("353******");
    // This is a copy of the cell list, not a reference, so the comparison after the search can
    // show that trying out closed cells left the list as it was.
    const auto before = board->Cells();
    const auto chosen = board->Matches().FindCellThatCreatesPairIfDestroyed();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Id(), 1u);
    EXPECT_FALSE(chosen->IsClosed());
    EXPECT_EQ(board->Cells(), before);

    // Closing either of the two cells leaves a single open cell, which has no partner, so the
    // result is null. The empty board gives null as well.
    EXPECT_EQ(MakeBoard("12*******")->Matches().FindCellThatCreatesPairIfDestroyed(), nullptr);
    EXPECT_EQ(MakeBoard("")->Matches().FindCellThatCreatesPairIfDestroyed(), nullptr);
    // With a pair already on the board, the first matchable cell.
    EXPECT_EQ(MakeBoard("*4255****")->Matches().FindCellThatCreatesPairIfDestroyed()->Id(), 1u);
}

TEST(PairSearch, HammerTrialIsUndoneWhenTheSearchThrows) {
    auto rule = std::make_shared<BoardTests::FakeRule>();
    const auto board = MakeBoard("35*3*****", 9, std::nullopt, std::nullopt, {rule});
    const auto original = board->Cells()[0];
    // The callback is set after the board is built, so building the board cannot trigger it. The
    // board has a closed cell between the 5 and the second 3, which gives the search something to
    // cross.
    rule->OnCrossClosed = [](std::uint32_t) { throw std::runtime_error("rule failed"); };
    EXPECT_THROW(board->Matches().FindCellThatCreatesPairIfDestroyed(), std::runtime_error);
    // The pointer taken before the call shows two things: index 0 still holds the same cell
    // object, and that cell is still open. An exception in mid-search must leave no trial state on
    // the board.
    EXPECT_EQ(board->Cells()[0], original);
    EXPECT_FALSE(original->IsClosed());
}

// One draw picks the start, even on a board with no open cell, and shuffling a list of neighbours
// costs one draw per entry. "1234" has no pair, so every start is visited: 1 + 1 + 1 + 1 + 0 = 4.
// The counts hold for every seed tried, so a change in the number of draws would also shift
// whatever the same source yields afterwards.
TEST(PairSearch, RandomPairTakesOneDrawPlusOnePerNeighbourVisited) {
    struct Case {
        const char* Board;
        int Draws;
        bool Found;
    };
    const Case cases[] = {
        {"", 1, false},
        {"*****", 1, false},
        {"1234", 4, false}, // neighbour lists of sizes 1, 1, 1 and 0
        {"19", 2, true},    // from either start one neighbour is shuffled
    };
    for (int seed = 0; seed < 5; ++seed) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Board);
            auto random = std::make_shared<CountingRandom>(seed);
            const auto board = WithRandom(c.Board, random);
            EXPECT_EQ(board->Matches().TryFindRandomPairNonUniformly(board->Random()).has_value(), c.Found);
            EXPECT_EQ(random->Draws, c.Draws);
        }
    }
    // The two random searches may choose different pairs, so just two things are compared: each
    // finds a pair exactly when the ordered search does, and what it finds is a real match.
    for (int seed = 0; seed < 40; ++seed) {
        const auto board = RandomBoard(60, seed);
        const auto pair = board->Matches().TryFindRandomPairNonUniformly(board->Random());
        const auto uniform = board->Matches().TryFindRandomPairUniformly(board->Random());
        ASSERT_EQ(pair.has_value(), board->Matches().TryFindFirstPair(false).has_value());
        ASSERT_EQ(uniform.has_value(), pair.has_value());
        if (pair) {
            EXPECT_NE(board->GetMatchInfo(pair->CellA, pair->CellB).GetMatchType(), MatchType::None);
            EXPECT_NE(board->GetMatchInfo(uniform->CellA, uniform->CellB).GetMatchType(), MatchType::None);
        }
    }
}

// The second set comes from testing every two cells directly, 45 * 44 / 2 = 990 tests a board.
// Comparing whole sets catches both a missed pair and a false one. Since j starts after i, the ids
// are in ascending order, so the search must also put the earlier cell first in each pair.
TEST(PairSearch, EveryPairFoundIsAMatchAndEveryMatchIsFound) {
    // On random boards the neighbour search and the match test agree.
    for (int seed = 0; seed < 30; ++seed) {
        const auto board = RandomBoard(45, seed);
        std::set<std::pair<std::uint32_t, std::uint32_t>> found;
        for (const auto& pair : board->Matches().EnumeratePairsIntersecting()) {
            found.emplace(pair.CellA->Id(), pair.CellB->Id());
        }
        std::set<std::pair<std::uint32_t, std::uint32_t>> matches;
        const auto& cells = board->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                if (board->GetMatchInfo(cells[i], cells[j]).GetMatchType() != MatchType::None) {
                    matches.emplace(cells[i]->Id(), cells[j]->Id());
                }
            }
        }
        EXPECT_EQ(found, matches) << "seed " << seed;
    }
}

TEST(PairSearch, BoardsCanBeSearchedOnSeveralThreads) {
    std::vector<std::unique_ptr<BoardModel>> boards;
    std::vector<std::vector<std::pair<CellPos, CellPos>>> expected;
    for (int seed = 0; seed < 4; ++seed) {
        boards.push_back(RandomBoard(300, seed));
        expected.push_back(Positions(boards.back()->Matches().EnumeratePairs(false)));
    }
    // Each thread writes to its own element, which needs no lock for a vector of int; a vector of
    // bool packs its elements together and would not allow it. The check itself waits until the
    // threads are joined.
    std::vector<int> mismatches(boards.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < boards.size(); ++t) {
        // The index t is captured by value because the loop goes on changing it while the threads
        // run. The other captures are references to objects that outlive the joins.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                if (Positions(boards[t]->Matches().EnumeratePairs(false)) != expected[t]) {
                    ++mismatches[t];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(boards.size(), 0));
}

// A board lends its search buffers to one search at a time: searches of the
// same board on several threads, and a copy searched beside its original,
// each see whole buffers of their own.
TEST(PairSearch, OneBoardCanBeSearchedOnSeveralThreadsAtOnce) {
    const auto board = RandomBoard(300, 9);
    const auto disjoint = Positions(board->Matches().EnumeratePairs(false));
    const auto every = Positions(board->Matches().EnumeratePairsIntersecting());
    // Turns the chosen cell into its id, or nothing when there is none. The original and the copy
    // are then compared by id, without relying on their sharing cell objects.
    const auto hammerOf = [](const BoardModel& searched) {
        const auto cell = searched.Matches().FindCellThatCreatesPairIfDestroyed();
        return cell ? std::optional(cell->Id()) : std::nullopt;
    };
    const auto hammer = hammerOf(*board);
    const BoardModel copy(*board);
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&, t] {
            // Threads 0 and 2 search the original, threads 1 and 3 the copy, so each board has two
            // searches at a time. The hammer search tries out closed cells while the other thread
            // lists pairs, so a trial that showed on the shared board could change that thread's
            // result.
            const BoardModel& searched = t % 2 == 0 ? *board : copy;
            for (int round = 0; round < 20; ++round) {
                const bool same = Positions(searched.Matches().EnumeratePairs(false)) == disjoint &&
                                  Positions(searched.Matches().EnumeratePairsIntersecting()) == every &&
                                  hammerOf(searched) == hammer;
                mismatches[t] += same ? 0 : 1;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(mismatches.size(), 0));
}
