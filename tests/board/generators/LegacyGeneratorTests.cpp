#include "base/Exceptions.h"
#include "board/generators/legacy/Generator.h"
#include "board/generators/legacy/LegacyGeneratorAdapter.h"
#include "board/generators/legacy/RandomExtensions.h"
#include "board/model/BoardModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace Corvane::Tallyrun::Generators;
using Corvane::Base::Random;

namespace {

bool HasEveryDigit(const std::vector<std::int32_t>& numbers) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (std::find(numbers.begin(), numbers.end(), digit) == numbers.end()) {
            return false;
        }
    }
    return true;
}

bool HasZero(const std::vector<std::int32_t>& numbers) {
    return std::find(numbers.begin(), numbers.end(), 0) != numbers.end();
}

// Cells that match a neighbour, as the board's pair search sees them.
int MatchingCells(const std::vector<std::int32_t>& numbers, int width) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardModel board(width, BoardModel::Settings::Default(), BoardRules{});
    board.AddCells(numbers, 0);
    std::set<std::uint32_t> cells;
    for (const auto& pair : board.Matches().EnumeratePairsIntersecting()) {
        cells.insert(pair.CellA->Id());
        cells.insert(pair.CellB->Id());
    }
    return static_cast<int>(cells.size());
}

GeneratorParameters Parameters(int count, int width, int pairs) {
    // The legacy generator ignores the seed, the mask and the tries.
    return GeneratorParameters(count, width, pairs, 12345, 1, Corvane::Tallyrun::Gameplay::BitArray{false});
}

} // namespace

TEST(LegacyGenerator, ReportsSuccessOnlyForFullBoards) {
    int failures = 0;
    for (int seed = 0; seed < 10000; ++seed) {
        Legacy::LegacyGeneratorAdapter adapter(std::make_shared<Random>(seed));
        const auto numbers = adapter.GeneratePreset(Parameters(35, 9, 3));
        ASSERT_EQ(numbers.size(), 35u);
        if (adapter.LastGenerationHadErrors()) {
            ++failures;
            continue;
        }
        ASSERT_FALSE(HasZero(numbers)) << seed;
        ASSERT_TRUE(HasEveryDigit(numbers)) << seed;
        // Only pair cells match a neighbour; the first cells of pairs come
        // from the three full rows.
        EXPECT_LE(MatchingCells(numbers, 9), 6) << seed;
    }
    // Accepted boards that lack a digit (below) are the usual failures.
    EXPECT_LT(failures, 100);
}

TEST(LegacyGenerator, DocumentsTheBoardsItReturnsIncomplete) {
    struct Case {
        const char* Name;
        int Width;
        int Cells;
        int Pairs;
        int Seed;
        bool Accepted;
        bool Zero;
        bool EveryDigit;
    };
    const Case cases[] = {
        // The pair's partner fell on the first cell's own position: both
        // digits were marked used, one was written, the board passed.
        {"accepted without a digit", 9, 35, 3, 267, true, false, false},
        // Twenty attempts failed; the last comes back with an empty cell.
        {"given up with an empty cell", 3, 9, 4, 11, false, true, false},
        // Eight cells can never hold nine digits.
        {"too few cells", 9, 8, 0, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Legacy::Generator generator(std::make_shared<Random>(c.Seed));
        const auto numbers = generator.GeneratePreset(c.Width, c.Cells, c.Pairs, c.Pairs);
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.Cells));
        EXPECT_EQ(generator.LastResultAccepted(), c.Accepted);
        EXPECT_EQ(HasZero(numbers), c.Zero);
        EXPECT_EQ(HasEveryDigit(numbers), c.EveryDigit);

        // The adapter returns the same board and says it is incomplete.
        Legacy::LegacyGeneratorAdapter adapter(std::make_shared<Random>(c.Seed));
        EXPECT_EQ(adapter.GeneratePreset(Parameters(c.Cells, c.Width, c.Pairs)), numbers);
        EXPECT_TRUE(adapter.LastGenerationHadErrors());
    }
}

TEST(LegacyGenerator, WithoutPairsNoNeighboursMatch) {
    for (int seed = 0; seed < 300; ++seed) {
        Legacy::Generator generator(std::make_shared<Random>(seed));
        const auto numbers = generator.GeneratePreset(9, 35, 0, 0);
        if (generator.LastResultAccepted()) {
            EXPECT_EQ(MatchingCells(numbers, 9), 0) << seed;
        }
    }
}

TEST(LegacyGenerator, PairsStartInTheFullRowsAndMayCrossARowEnd) {
    using namespace Corvane::Tallyrun::Gameplay;
    // 35 cells at width 9: three full rows and a last row of 8 cells. With
    // one pair, the only neighbours that match are that pair (or none, when
    // the partner fell on the first cell's own position).
    int crossingRowEnd = 0;
    int partnerInLastRow = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        Legacy::Generator generator(std::make_shared<Random>(seed));
        const auto numbers = generator.GeneratePreset(9, 35, 1, 1);
        if (!generator.LastResultAccepted()) {
            continue;
        }
        BoardModel board(9, BoardModel::Settings::Default(), BoardRules{});
        board.AddCells(numbers, 0);
        const auto pairs = board.Matches().EnumeratePairsIntersecting();
        ASSERT_LE(pairs.size(), 1u) << seed;
        for (const auto& pair : pairs) {
            // The partial last row never holds the first cell of a pair.
            EXPECT_FALSE(pair.PosA.Row == 3 && pair.PosB.Row == 3) << seed;
            partnerInLastRow += pair.PosB.Row == 3 ? 1 : 0;
            crossingRowEnd +=
                pair.PosA.Col == 8 && pair.PosB.Col == 0 && pair.PosB.Row == pair.PosA.Row + 1 ? 1 : 0;
        }
    }
    // The first cell of the next row and the last of the previous one are
    // neighbours, and a partner may stand in the last row.
    EXPECT_GT(crossingRowEnd, 0);
    EXPECT_GT(partnerInLastRow, 0);
}

TEST(LegacyGenerator, ShapesAndArguments) {
    struct Case {
        int Width;
        int Cells;
    };
    // Partial last rows, a single column, no cells.
    const Case cases[] = {{9, 35}, {9, 27}, {5, 23}, {1, 12}, {9, 0}};
    for (const auto& c : cases) {
        Legacy::Generator generator(std::make_shared<Random>(3));
        EXPECT_EQ(generator.GeneratePreset(c.Width, c.Cells, 3, 3).size(), static_cast<std::size_t>(c.Cells));
    }
    // The shared, unseeded source serves by default.
    Legacy::LegacyGeneratorAdapter adapter;
    EXPECT_EQ(adapter.GeneratePreset(Parameters(35, 9, 3)).size(), 35u);

    Legacy::Generator generator;
    EXPECT_THROW(generator.GeneratePreset(0, 35, 3, 3), Corvane::Base::ArgumentOutOfRangeException);
    EXPECT_THROW(generator.GeneratePreset(9, -1, 3, 3), Corvane::Base::ArgumentOutOfRangeException);
    Random random(5);
    EXPECT_THROW(Legacy::RandomExtensions::RandomElement(random, std::vector<int>{}),
                 Corvane::Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Legacy::RandomExtensions::RandomElement(random, std::vector<int>{7}), 7);
}
