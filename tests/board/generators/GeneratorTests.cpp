/*
 * Checks the generator that turns parameters into a flat list of board numbers, read row by row,
 * with 0 for a masked cell. A few seeds are compared number by number, while ranges of seeds are
 * checked by properties: size, digits used and neighbouring matches. The matches come from loading
 * the numbers into a real board and running its pair search, so the matching rule isn't repeated
 * here. The error flag describes the latest GeneratePreset call, so it has to be read before the
 * same generator runs again.
 */
#include "base/Exceptions.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorTutorialIntro.h"
#include "board/model/BoardModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace Corvane::Tallyrun::Generators;
using Corvane::Tallyrun::Gameplay::BitArray;
using Corvane::Tallyrun::Gameplay::BoardModel;
using Corvane::Tallyrun::Gameplay::CellPos;

namespace {

// The board the numbers make, all cells open (placeholders for 0).
std::unique_ptr<BoardModel> BoardOf(const std::vector<std::int32_t>& numbers, int width) {
    auto board = std::make_unique<BoardModel>(width, BoardModel::Settings::Default(),
                                              Corvane::Tallyrun::Gameplay::BoardRules{});
    board->AddCells(numbers, 0);
    return board;
}

// Neighbouring matches as the board sees them: every pair the pair search
// finds, and every cell that is in one.
std::pair<int, int> NeighbouringMatches(const std::vector<std::int32_t>& numbers, int width) {
    const auto board = BoardOf(numbers, width);
    const auto pairs = board->Matches().EnumeratePairsIntersecting();
    // A set of ids counts a cell once however many pairs it is in: 9 9 9 in a row gives two pairs
    // but three cells.
    std::set<std::uint32_t> cells;
    for (const auto& pair : pairs) {
        cells.insert(pair.CellA->Id());
        cells.insert(pair.CellB->Id());
    }
    return {static_cast<int>(pairs.size()), static_cast<int>(cells.size())};
}

} // namespace

TEST(Generator, BuildsTheBoardsOfKnownSeeds) {
    Generator generator;
    // The text reads as seed 0, 3 pairs and hex 23, which is 35 cells: three full rows of nine and
    // a last row of eight.
    const auto zero = generator.GeneratePreset(GeneratorParameters::FromSeed("00000000323"));
    EXPECT_FALSE(generator.LastGenerationHadErrors());
    EXPECT_EQ(zero, (std::vector<std::int32_t>{3, 5, 7, 5, 1, 8, 1, 8, 9, //
                                               6, 1, 8, 6, 9, 7, 4, 7, 5, //
                                               2, 7, 5, 7, 2, 5, 1, 8, 4, //
                                               2, 9, 6, 9, 4, 3, 2, 5}));
    // Its only neighbouring matches are the three placed pairs: cells 4 and
    // 13, 18 and 27, 25 and 33.
    const auto board = BoardOf(zero, 9);
    std::vector<std::pair<CellPos, CellPos>> pairs;
    for (const auto& pair : board->Matches().EnumeratePairsIntersecting()) {
        pairs.emplace_back(pair.PosA, pair.PosB);
    }
    // Positions are row and column, so {2, 7} is cell 2 * 9 + 7 = 25. The three pairs show both
    // kinds of match: 1 and 9 add up to ten, 2 and 2 are equal, 8 and 2 add up to ten.
    EXPECT_EQ(pairs, (std::vector<std::pair<CellPos, CellPos>>{
                         {{0, 4}, {1, 4}}, {{2, 0}, {3, 0}}, {{2, 7}, {3, 6}}}));

    // Pairs may touch, so a board can show more matches than pairs placed.
    const auto one = generator.GeneratePreset(GeneratorParameters::FromSeed("00000001323"));
    // Cells 8 to 11 run over the end of the first row, and each matches the next: 1 + 9, then 9
    // and 9 twice. That is three matches among four cells.
    EXPECT_EQ(std::vector<std::int32_t>(one.begin() + 8, one.begin() + 12),
              (std::vector<std::int32_t>{1, 9, 9, 9}));
    // The seed's sign is dropped when seeding: -1 builds seed 1's board.
    EXPECT_EQ(generator.GeneratePreset(GeneratorParameters::FromSeed("FFFFFFFF323")), one);
}

TEST(Generator, BuildsGoldenBoardsOfFivePairsAndMasks) {
    // Worked out from the algorithm by a separate reference, not by this code.
    struct Case {
        const char* Name;
        GeneratorParameters Parameters;
        std::vector<std::int32_t> Expected;
    };
    // Whole boards are compared, so a change in the number or order of random draws fails here
    // even if the new boards are still valid. For the mask, 45 cells at four per repeat make 11
    // repeats and one more: 11 * 5 + 1 = 56.
    const Case cases[] = {
        // The first pair's first digit is 5 (cell 2): its partner (cell 12)
        // holds 5 too, and the coin is drawn anyway, which every later draw shows.
        {"first digit 5", GeneratorParameters::FromSeed("00000010323"), {9, 6, 5, 8, 3, 1, 6, 9, 2, 5, 8, 9,
                                                                         5, 5, 5, 7, 5, 4, 9, 6, 7, 6, 9, 2,
                                                                         6, 8, 3, 5, 8, 2, 5, 3, 5, 1, 5}},
        // 45 playable cells through the mask 11011 take 56 cells; neighbours
        // skip the masked ones.
        {"mask 11011",
         GeneratorParameters(45, 9, 3, 3, 200, BitArray{true, true, false, true, true}),
         {3, 5, 0, 8, 6, 2, 1, 0, 8, 1, 6, 4, 0, 9, 7, 6, 7, 0, 5, 2, 5, 3, 0, 2, 9, 5, 3, 0,
          6, 9, 4, 1, 0, 4, 2, 1, 7, 0, 2, 7, 8, 5, 0, 3, 6, 5, 9, 0, 5, 9, 6, 2, 0, 5, 4, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Generator generator;
        EXPECT_EQ(generator.GeneratePreset(c.Parameters), c.Expected);
        EXPECT_FALSE(generator.LastGenerationHadErrors());
    }
}

TEST(Generator, SameParametersGiveTheSameNumbers) {
    const GeneratorParameters cases[] = {
        GeneratorParameters::FromSeed("1234ABCD323"),
        GeneratorParameters::FromSeed("00C0FFEE564", 7),
        GeneratorParameters(40, 9, 4, -77, 200, BitArray{true, true, false, true}),
    };
    for (const auto& parameters : cases) {
        Generator reused;
        // This generator is reused on purpose: random state or working cells left from the 31-cell
        // call below would make the next result differ from this one.
        const auto first = reused.GeneratePreset(parameters);
        // A call of another size in between rebuilds the working cells.
        reused.GeneratePreset(GeneratorParameters::FromSeed("0000000131F"));
        EXPECT_EQ(reused.GeneratePreset(parameters), first);
        Generator fresh;
        EXPECT_EQ(fresh.GeneratePreset(parameters), first);
    }
}

TEST(Generator, SuccessfulBoardsUseEveryDigitAndMatchOnlyInPairs) {
    struct Case {
        std::int32_t Count;
        std::int32_t Width;
        std::int32_t Pairs;
    };
    // The shapes cover full last rows (27 at width 9, 60 at width 5), partial ones (35 and 100 at
    // width 9) and a board with no pairs, where no neighbours may match.
    const Case cases[] = {{35, 9, 3}, {27, 9, 3}, {35, 9, 0}, {100, 9, 6}, {60, 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Count << " cells, width " << c.Width << ", " << c.Pairs << " pairs");
        Generator generator;
        int successes = 0;
        for (std::int32_t seed = 0; seed < 200; ++seed) {
            const auto numbers = generator.GeneratePreset(
                GeneratorParameters(c.Count, c.Width, c.Pairs, seed, 200, std::nullopt));
            // A failed run returns the preset numbers, which needn't keep the rules checked below.
            if (generator.LastGenerationHadErrors()) {
                continue;
            }
            ++successes;
            ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.Count));
            for (std::int32_t digit = 1; digit <= 9; ++digit) {
                EXPECT_NE(std::find(numbers.begin(), numbers.end(), digit), numbers.end()) << digit;
            }
            EXPECT_EQ(std::find(numbers.begin(), numbers.end(), 0), numbers.end());
            const auto [matches, matchingCells] = NeighbouringMatches(numbers, c.Width);
            // Touching pairs can add matches but no matching cells, so matches have a lower bound
            // and cells an upper one. With 3 pairs, at least 3 matches lie within at most 6 cells.
            EXPECT_GE(matches, c.Pairs) << seed;
            EXPECT_LE(matchingCells, 2 * c.Pairs) << seed;
        }
        // Without this the test would pass even if every seed failed and was skipped.
        EXPECT_GT(successes, 150);
    }
}

TEST(Generator, MaskedCellsStayEmpty) {
    const BitArray mask{true, true, false, true, false};
    Generator generator;
    for (std::int32_t seed = 0; seed < 50; ++seed) {
        const auto numbers = generator.GeneratePreset(GeneratorParameters(45, 9, 3, seed, 200, mask));
        ASSERT_FALSE(generator.LastGenerationHadErrors()) << seed;
        // Three of five bits are true, so 45 cells take 15 repeats. The last one ends at its true
        // bit 3, giving 14 * 5 + 4 = 74 cells, not 75.
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(Generator::CellsCountWithMask(45, mask)));
        int filled = 0;
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            // The mask repeats along the flat list and doesn't restart at a row: at width 9 the
            // second row begins with bit 4.
            EXPECT_EQ(numbers[j] == 0, !mask[j % mask.size()]) << j;
            filled += numbers[j] != 0 ? 1 : 0;
        }
        EXPECT_EQ(filled, 45);
    }
}

TEST(Generator, CountsCellsThroughTheMask) {
    struct Case {
        int Count;
        BitArray Mask;
        int Total;
    };
    // The total ends at the last playable cell. For 5 cells through 0101, two repeats hold four
    // and the fifth needs bit 1 of the next: 2 * 4 + 2 = 10.
    const Case cases[] = {
        {35, {true}, 35},
        {4, {true, true, false}, 5}, // q 2, no remainder, last true bit at 1
        {3, {true, true, false}, 4}, // q 1, remainder 1 at bit 0
        {5, {false, true, false, true}, 10},
        {5, {false}, 1}, // no true bit
        {0, {false}, 0},
        {0, {true, true, false}, 0}, // no cells is no board, not a negative size
        {-4, {true}, 0},
        {7, {}, 7}, // an empty mask is the default
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Generator::CellsCountWithMask(c.Count, c.Mask), c.Total) << c.Count;
    }
}

TEST(Generator, FallsBackToThePresetWhenEveryTryFails) {
    struct Case {
        const char* Name;
        GeneratorParameters Parameters;
        std::vector<std::int32_t> Expected;
    };
    const std::vector<std::int32_t> preset(Generator::_DefaultPreset.begin(),
                                           Generator::_DefaultPreset.end());
    // Fallback numbers still follow the requested size and mask, except that a request beyond the
    // preset's length gets the whole preset, and a mask with no true bit still yields one filled
    // cell. Three or four playable cells can't hold nine digits, so those cases fail despite 200
    // tries. An empty board counts as an error too.
    const Case cases[] = {
        {"no tries", GeneratorParameters(35, 9, 3, 0, 0, std::nullopt),
         std::vector<std::int32_t>(preset.begin(), preset.begin() + 35)},
        {"more pairs than cells allow", GeneratorParameters(10, 9, 6, 0, 20, std::nullopt),
         std::vector<std::int32_t>(preset.begin(), preset.begin() + 10)},
        {"larger than the preset", GeneratorParameters(80, 9, 3, 0, 0, std::nullopt), preset},
        {"four playable of five",
         GeneratorParameters(4, 9, 3, 0, 200, BitArray{true, true, false}),
         {4, 1, 0, 1, 6}},
        {"three playable of four",
         GeneratorParameters(3, 9, 3, 0, 200, BitArray{true, true, false}),
         {4, 1, 0, 1}},
        {"no playable bit", GeneratorParameters(5, 9, 3, 0, 200, BitArray{false}), {4}},
        {"no cells", GeneratorParameters(0, 9, 3, 0, 200, std::nullopt), {}},
    };
    Generator generator;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(generator.GeneratePreset(c.Parameters), c.Expected);
        EXPECT_TRUE(generator.LastGenerationHadErrors());
    }
    // A success after failures must clear the flag.
    generator.GeneratePreset(GeneratorParameters::FromSeed("00000000323"));
    EXPECT_FALSE(generator.LastGenerationHadErrors());

    // A width of 0 is rejected with an exception, not answered with the preset.
    EXPECT_THROW(generator.GeneratePreset(GeneratorParameters(35, 0, 3, 0, 200, std::nullopt)),
                 Corvane::Base::ArgumentOutOfRangeException);
}

TEST(Generator, DrawsTheWorkingCells) {
    const std::vector<Generator::CellInfo> cells = {{0, 0, 3}, {1, 0, 0}, {2, 0, 7}, {0, 1, 5}, {1, 1, 12}};
    // A 0 is drawn as a star, each number is followed by a blank, and the short second row still
    // ends with a line break.
    EXPECT_EQ(Generator::FieldStr(cells, 3), "3 * 7 \n5 12 \n");
    EXPECT_EQ(Generator::FieldStr({}, 3), "");
}

TEST(GeneratorTutorialIntro, AlwaysGivesTheIntroBoard) {
    GeneratorTutorialIntro generator;
    const std::vector<std::int32_t> intro = {4, 7, 1, 1, 5, 6, 2, 8, 4, 9, 1, 9, 6, 3, 4};
    EXPECT_EQ(generator.GeneratePreset(GeneratorParameters::FromSeed("00000000323")), intro);
    // These parameters share nothing with the intro board: 3 cells, width 2, no tries and no
    // playable bit. The same 15 numbers must come back, with no error reported.
    EXPECT_EQ(generator.GeneratePreset(GeneratorParameters(3, 2, 0, 1, 0, BitArray{false})), intro);
    EXPECT_FALSE(generator.LastGenerationHadErrors());
}
