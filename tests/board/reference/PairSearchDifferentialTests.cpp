// The fast pair search, matching, hammer and add steps against the
// reference of how they worked before (board/reference/): the same results
// on 10,000 seeded random boards of 9 to 3,000 cells, in twenty shards so that
// ctest runs them side by side.
#include "board/generators/CellsGenerator.h"
#include "board/model/BoardMatches.h"
#include "board/reference/ReferencePairSearch.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Base::Random;
namespace Reference = BoardTests::Reference;

constexpr int Shards = 20;
constexpr int BoardsPerShard = 500;

// Board k: 9 to 3,000 cells, small sizes the most common (the fourth power
// of a uniform draw), a width among 5 to 12 (mostly 9), a closed share from 10% to
// 90%, digits 1 to 9 or only 1 to 5 (boards with few pairs), now and then a
// placeholder.
std::unique_ptr<BoardModel> RandomBoard(int k) {
    Random random(k);
    const double u = random.NextDouble();
    const int count = 9 + static_cast<int>(u * u * u * u * 2992);
    static constexpr int Widths[] = {9, 9, 9, 9, 5, 7, 8, 12};
    const int width = Widths[random.Next(8)];
    const int closedPercent = 10 + random.Next(81);
    const int maxDigit = random.Next(4) == 0 ? 5 : 9;
    BoardData::CellList cells;
    for (int i = 0; i < count; ++i) {
        const bool placeholder = random.Next(50) == 0;
        const auto digit =
            placeholder ? std::uint8_t{0} : static_cast<std::uint8_t>(1 + random.Next(maxDigit));
        cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), digit,
                                                        placeholder || random.Next(100) < closedPercent, 0));
    }
    BoardModelSettings settings;
    settings.Random = std::make_shared<Random>(k + 1);
    auto board = std::make_unique<BoardModel>(
        std::make_shared<BoardData>(width, std::move(cells), BoardRules{}, std::nullopt, std::nullopt,
                                    std::nullopt, 0, MatchSettings::Everything),
        settings);
    board->GetRuntimeData().FirstVisibleRow = random.Next(board->Height() + 1);
    board->GetRuntimeData().LastVisibleRow = board->GetRuntimeData().FirstVisibleRow + random.Next(12);
    return board;
}

// FNV-1a over what an add step leaves: every cell's id, digit and state.
void Mix(std::uint64_t& hash, std::uint64_t value) {
    for (int b = 0; b < 8; ++b) {
        hash = (hash ^ ((value >> (8 * b)) & 0xFF)) * 0x100000001B3ULL;
    }
}

std::uint64_t AddStepsDigest(const BoardModel& board, int k) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    struct Mode {
        CellsGeneratorEnum Type;
        std::optional<int> Count;
    };
    static const Mode Modes[] = {{CellsGeneratorEnum::Classic, std::nullopt},
                                 {CellsGeneratorEnum::Random, std::nullopt},
                                 {CellsGeneratorEnum::SavePairs, std::nullopt},
                                 {CellsGeneratorEnum::SavePairs, 20},
                                 {CellsGeneratorEnum::Random, 20}};
    for (const auto& mode : Modes) {
        BoardModel copy(board);
        Random random(k * 7 + 3);
        BoardActionEvents events;
        const auto added = CellsGenerator::Generate(mode.Type, copy, mode.Count, false, events, random);
        Mix(hash, added.size());
        for (const auto& cell : copy.Cells()) {
            Mix(hash, (std::uint64_t{cell->Id()} << 16) | (std::uint64_t{cell->Number()} << 8) |
                          (cell->IsClosed() ? 1u : 0u));
        }
        Mix(hash, static_cast<std::uint64_t>(random.Next()));
    }
    return hash;
}

class PairSearchDifferential : public testing::TestWithParam<int> {};

// What the add steps of each shard gave before they were made fast.
constexpr std::uint64_t AddStepDigests[Shards] = {
    0x6cc6b21f589d8a2dULL, 0x9274a79f6a092bbcULL, 0x1a0af885c2020596ULL, 0x92f217007623155bULL,
    0xc197598231f9226dULL, 0xaa4145aad3167ccfULL, 0xf1f2297abfc1a753ULL, 0x885d31290f43c7eaULL,
    0xe4c7ab75455ee7b3ULL, 0x614bff64d830859eULL, 0x6b09687cc2fd4545ULL, 0x6d806d90cfdc6bacULL,
    0xa3076aea02e9094fULL, 0x7bbcc726006be7edULL, 0xa8b0785cd3fdf49cULL, 0x6c592feebb04db9aULL,
    0x87c5d8a524d0acdeULL, 0x3df33deb5f34c22dULL, 0x6794c1272bc59aeaULL, 0x262515b30a6865b0ULL,
};

// Every search of the board against the reference; seed draws the random ones.
void ExpectSameSearches(const BoardModel& board, int seed) {
    const auto matches = board.Matches();
    ASSERT_EQ(matches.TryFindFirstPair(false), Reference::FirstPair(board, false));
    ASSERT_EQ(matches.TryFindFirstPair(true), Reference::FirstPair(board, true));
    ASSERT_EQ(matches.EnumeratePairsIntersecting(), Reference::EveryPair(board));
    ASSERT_EQ(matches.EnumeratePairsNonIntersectingEdmondBlossom(false),
              Reference::DisjointPairs(board, false));
    ASSERT_EQ(matches.EnumeratePairsNonIntersectingEdmondBlossom(true),
              Reference::DisjointPairs(board, true));
    ASSERT_EQ(matches.FindCellThatCreatesPairIfDestroyed(), Reference::Hammer(board));
    Random fast(seed);
    Random reference(seed);
    ASSERT_EQ(matches.TryFindRandomPairNonUniformly(fast),
              Reference::RandomPairNonUniformly(board, reference));
    ASSERT_EQ(fast.Next(), reference.Next());
    ASSERT_EQ(board.IsCompleted(), std::all_of(board.Cells().begin(), board.Cells().end(),
                                               [](const BoardCellPtr& cell) { return cell->IsClosed(); }));
}

TEST_P(PairSearchDifferential, SameResultsAsTheReference) {
    const int shard = GetParam();
    std::uint64_t addSteps = 0xCBF29CE484222325ULL;
    for (int n = 0; n < BoardsPerShard; ++n) {
        const int k = shard * BoardsPerShard + n;
        const auto board = RandomBoard(k);
        SCOPED_TRACE(testing::Message() << "board " << k << ", " << board->Cells().size() << " cells");
        ExpectSameSearches(*board, k);
        if (HasFatalFailure()) {
            return;
        }
        Mix(addSteps, AddStepsDigest(*board, k));
    }
    EXPECT_EQ(addSteps, AddStepDigests[shard])
        << "shard " << shard << ": 0x" << std::hex << addSteps << "ULL";
}

// The searches read flat copies of the cells' digits and open flags, which
// every change must reach: matches with their row removals, add steps, the
// collapse, and cells changed through their own pointers.
TEST_P(PairSearchDifferential, SameResultsAsTheBoardChanges) {
    const int shard = GetParam();
    for (int n = 0; n < 5; ++n) {
        const int k = shard * 5 + n;
        auto board = RandomBoard(k * 31 + 7);
        if (board->Cells().size() > 400) {
            continue; // the reference hammer is quadratic
        }
        Random random(k);
        for (int step = 0; step < 30 && !board->Cells().empty(); ++step) {
            const int action = random.Next(6);
            const auto& cells = board->Cells();
            const auto any = cells[static_cast<std::size_t>(random.Next(static_cast<int>(cells.size())))];
            if (action == 0 || action == 1) {
                if (const auto pair = board->Matches().TryFindRandomPairNonUniformly(random)) {
                    board->PerformMatch(board->GetMatchInfo(pair->CellA, pair->CellB));
                }
            } else if (action == 2) {
                BoardActionEvents events;
                CellsGenerator::Generate(random.Next(2) == 0 ? CellsGeneratorEnum::SavePairs
                                                             : CellsGeneratorEnum::Classic,
                                         *board, 12, false, events, random);
            } else if (action == 3) {
                board->PerformCollapse();
            } else if (action == 4) {
                any->SetNumber(static_cast<std::uint8_t>(1 + random.Next(9)));
            } else {
                any->SetIsClosed(!any->IsClosed());
            }
            SCOPED_TRACE(testing::Message() << "board " << k << ", step " << step << ", action " << action);
            ExpectSameSearches(*board, k + step);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// A cell that a second board's list also holds no longer reports to the
// first, which then reads its cells: the searches stay right on both.
TEST(PairSearchDifferentialShared, CellsHeldByTwoBoards) {
    auto board = RandomBoard(42);
    ASSERT_TRUE(board->GetData().IsInStep());
    BoardData::CellList half(board->Cells().begin(), board->Cells().begin() + board->Cells().size() / 2);
    BoardModel other(std::make_shared<BoardData>(board->Width(), half, BoardRules{}, std::nullopt,
                                                 std::nullopt, std::nullopt, 0, MatchSettings::Everything),
                     {});
    EXPECT_FALSE(board->GetData().IsInStep());
    for (std::size_t i = 0; i < half.size(); i += 3) {
        half[i]->SetIsClosed(!half[i]->IsClosed());
        half[i]->SetNumber(static_cast<std::uint8_t>(1 + i % 9));
    }
    ExpectSameSearches(*board, 1);
    ExpectSameSearches(other, 2);
}

INSTANTIATE_TEST_SUITE_P(Shards, PairSearchDifferential, testing::Range(0, Shards));

} // namespace
