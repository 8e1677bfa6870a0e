/*
 * Tests how new cells are appended to a board and how their digits are dealt afresh. For the
 * randomized modes the reference is PlainAppend, which performs the ordinary append on a clone;
 * Generate runs on the original, and the two boards are then compared cell by cell. That works
 * because a re-deal may change only the digits of the new cells, not their ids, positions or
 * generations. Smaller tests drive the steps of the pair-saving mode directly with hand-made
 * pictures, where '*' is a closed cell and '.' a placeholder. Random sources are seeded with fixed
 * numbers, so each run repeats the same boards.
 */
#include "../BoardFixture.h"
#include "../FakeRule.h"
#include "base/Exceptions.h"
#include "board/generators/CellGeneratorRandom.h"
#include "board/generators/CellsGenerator.h"
#include "board/model/Utils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Corvane::Tallyrun::Gameplay;
using BoardTests::Bits;
using BoardTests::MakeBoard;
using Corvane::Base::Random;

namespace {

// Reports the cell count it was called with, so a test can tell that the
// append's events came through.
class CountingRule : public BoardTests::FakeRule {
public:
    std::shared_ptr<IBoardModelRule> Clone() const override { return std::make_shared<CountingRule>(*this); }
    // The count travels in the event's tag, where the test reads it back after Generate.
    BoardActionEvents OnCellsDuplicated(BoardModel&, int count) override {
        return {std::make_shared<BoardTests::FakeEvent>(count)};
    }
};

// Holds the values themselves, not the cell pointers, so a snapshot taken before an append still
// shows the old digits when a cell is changed later.
struct CellSnapshot {
    std::uint32_t Id;
    int Number;
    bool Closed;
    int Generation;
    friend bool operator==(const CellSnapshot&, const CellSnapshot&) = default;
};

// Covers the cells from first up to but not including last. The default for last is the largest
// size_t, which std::min cuts down to the number of cells.
std::vector<CellSnapshot> Snapshot(const BoardModel& board, std::size_t first = 0,
                                   std::size_t last = static_cast<std::size_t>(-1)) {
    std::vector<CellSnapshot> cells;
    for (std::size_t i = first; i < std::min(last, board.Cells().size()); ++i) {
        const auto& c = *board.Cells()[i];
        cells.push_back({c.Id(), c.Number(), c.IsClosed(), c.Generation()});
    }
    return cells;
}

std::vector<int> Digits(const std::vector<CellAndPos>& cells) {
    std::vector<int> digits;
    for (const auto& entry : cells) {
        digits.push_back(entry.Cell->Number());
    }
    return digits;
}

std::vector<CellPos> Positions(const std::vector<CellAndPos>& cells) {
    std::vector<CellPos> positions;
    for (const auto& entry : cells) {
        positions.push_back(entry.Pos);
    }
    return positions;
}

// Collects the digits a re-deal may hand out; closed cells do not count, even if the same object
// still holds a number.
std::set<int> OpenDigits(const BoardModel& board) {
    std::set<int> digits;
    for (const auto& cell : board.Cells()) {
        if (!cell->IsClosed()) {
            digits.insert(cell->Number());
        }
    }
    return digits;
}

// A board of random size, digits and closed cells, sometimes with a pattern
// sometimes after earlier add steps, so that generations vary.
std::unique_ptr<BoardModel> RandomBoard(Random& source) {
    // Three boards in four have the width 9, the others 3 to 9. The order of the draws in this
    // function matters: one more or one fewer changes every later board from the same source.
    const int width = source.Next(4) == 0 ? 3 + source.Next(7) : 9;
    std::string picture;
    const int count = source.Next(1, 64);
    for (int i = 0; i < count; ++i) {
        const int kind = source.Next(10);
        // Four kinds out of ten give a closed cell, the other six an open digit from 1 to 9.
        picture += kind < 4 ? '*' : static_cast<char>('1' + source.Next(9));
    }
    std::optional<BitArray> pattern;
    if (source.Next(4) == 0) {
        // Positions 0 and 2 are set in each pattern, so it can place cells; the other two are open
        // or placeholder at random.
        pattern = BitArray{true, source.Next(2) == 1, true, source.Next(2) == 1};
    }
    auto board = MakeBoard(picture, width, pattern);
    // Runs zero to two earlier add steps, so some boards already hold cells of several
    // generations.
    for (int adds = source.Next(3); adds > 0; --adds) {
        board->DuplicateNonClosedCells();
    }
    // The generation counter wraps after 255 add steps: the new cells then
    // share generation 0 with the start cells.
    if (source.Next(5) == 0) {
        board->GetData().SetCellGeneration(255);
    }
    return board;
}

// The board as a plain append would leave it: what the re-deal must keep.
std::vector<CellAndPos> PlainAppend(const BoardModel& board, std::optional<int> count,
                                    std::unique_ptr<BoardModel>& copy) {
    copy = board.Clone();
    // The clone has to start from the same generation counter, or its new cells would get other
    // generations than those Generate appends and the later comparison would fail.
    copy->GetData().SetCellGeneration(board.Generation());
    const std::size_t before = copy->Cells().size();
    // A given count selects the append of that many open cells; without one, the open cells are
    // duplicated as a whole.
    if (count) {
        copy->AddNonClosedCells(*count);
    } else {
        copy->DuplicateNonClosedCells();
    }
    std::vector<CellAndPos> cells;
    for (std::size_t i = before; i < copy->Cells().size(); ++i) {
        // Placeholders are left out because Generate does not return them either; the two lists
        // could not be compared entry by entry otherwise.
        if (!copy->Cells()[i]->IsPattern()) {
            cells.push_back({copy->Cells()[i], copy->FindPos(static_cast<int>(i))});
        }
    }
    return cells;
}

// A random board before an add step, with what a plain append makes of it.
struct AddStepCase {
    std::unique_ptr<BoardModel> Board;
    std::optional<int> Count;
    std::set<int> OpenBefore;
    std::vector<CellSnapshot> OldCells;
    // Must stay declared above Expected. Members are initialised in declaration order, and
    // PlainAppend writes the clone into Copy while Expected is being initialised; with the order
    // reversed, Copy would be reset to null afterwards.
    std::unique_ptr<BoardModel> Copy;
    std::vector<CellAndPos> Expected;

    // The open digits, the snapshot and the reference append are taken here, before a test calls
    // Generate on Board. Board comes first among the members because the others are computed from
    // it.
    AddStepCase(Random& source, std::optional<int> count)
        : Board(RandomBoard(source)), Count(count), OpenBefore(OpenDigits(*Board)),
          OldCells(Snapshot(*Board)), Expected(PlainAppend(*Board, count, Copy)) {}

    // The re-deal changed nothing but the new cells' digits, and gave them
    // only digits that were open on the board.
    void ExpectOnlyNewDigitsChanged(const std::vector<CellAndPos>& added) const {
        EXPECT_EQ(Snapshot(*Board, 0, OldCells.size()), OldCells);
        // The loop below indexes both lists with one counter, so unequal sizes must end the check
        // here.
        ASSERT_EQ(added.size(), Expected.size());
        EXPECT_EQ(Positions(added), Positions(Expected));
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_TRUE(OpenBefore.contains(added[i].Cell->Number()));
            EXPECT_EQ(added[i].Cell->Id(), Expected[i].Cell->Id());
            EXPECT_EQ(added[i].Cell->Generation(), Expected[i].Cell->Generation());
        }
        // The re-deal must also leave the counters of the board where a plain append leaves them,
        // or the next add step would go differently.
        EXPECT_EQ(Board->NextPatternIdx(), Copy->NextPatternIdx());
        EXPECT_EQ(Board->Generation(), Copy->Generation());
    }
};

} // namespace

TEST(CellsGenerator, ClassicAndUnknownTypesAppendAPlainCopy) {
    struct Case {
        const char* Name;
        CellsGeneratorEnum Type;
        std::optional<int> Count;
        bool Tutorial;
    };
    // The undefined enum values show that a type outside the known ones falls back to the plain
    // copy, with the count 2 and the tutorial flag ignored as for the classic type.
    const Case cases[] = {
        {"classic", CellsGeneratorEnum::Classic, std::nullopt, false},
        {"classic ignores the count and the tutorial", CellsGeneratorEnum::Classic, 2, true},
        {"undefined type 7", static_cast<CellsGeneratorEnum>(7), 2, true},
        {"negative type", static_cast<CellsGeneratorEnum>(-1), std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board = MakeBoard("1 * 5 9 * 3 4 7 2 6 *", 9, std::nullopt, std::nullopt,
                                     {std::make_shared<CountingRule>()});
        std::unique_ptr<BoardModel> copy;
        const auto expected = PlainAppend(*board, std::nullopt, copy);
        BoardActionEvents events;
        Random random(3);
        const auto added = CellsGenerator::Generate(c.Type, *board, c.Count, c.Tutorial, events, random);
        EXPECT_EQ(Digits(added), Digits(expected));
        EXPECT_EQ(Positions(added), Positions(expected));
        EXPECT_EQ(Snapshot(*board), Snapshot(*copy));
        ASSERT_EQ(events.size(), 1u);
        // The picture has 11 cells, of which 8 are open, so the rule is told the size of the board
        // before the append and not the number of copies.
        EXPECT_EQ(dynamic_cast<BoardTests::FakeEvent&>(*events[0]).Tag, 11);
    }
}

// In the randomized modes the tutorial flag replaces the normal add step with the fixed digits 5,
// 1 and 4. The requested count of 4 has no effect, and the result is the same for each type.
TEST(CellsGenerator, TutorialAddAppendsFiveOneFour) {
    struct Case {
        const char* Name;
        CellsGeneratorEnum Type;
        std::optional<BitArray> Pattern;
    };
    const Case cases[] = {
        {"random", CellsGeneratorEnum::Random, std::nullopt},
        {"save pairs", CellsGeneratorEnum::SavePairs, std::nullopt},
        {"through a pattern, placeholders left out", CellsGeneratorEnum::SavePairs, Bits("101")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board =
            MakeBoard("4 7 1 1 5 6 2 8 4 9", 9, c.Pattern, std::nullopt, {std::make_shared<CountingRule>()});
        const std::size_t before = board->Cells().size();
        // The list starts with a foreign event so that the check for emptiness below proves the
        // call clears it, and not merely that nothing was added.
        BoardActionEvents events{std::make_shared<BoardTests::FakeEvent>(99)};
        Random random(1);
        const auto added = CellsGenerator::Generate(c.Type, *board, 4, true, events, random);
        EXPECT_EQ(Digits(added), (std::vector<int>{5, 1, 4}));
        for (const auto& entry : added) {
            // The cells carry generation 1 although the board's own counter is expected to stay at
            // 0.
            EXPECT_EQ(entry.Cell->Generation(), 1);
            EXPECT_FALSE(entry.Cell->IsClosed());
            EXPECT_EQ(board->FindPos(entry.Cell), entry.Pos);
            EXPECT_GE(board->IndexOf(entry.Cell->Id()), static_cast<int>(before));
        }
        EXPECT_TRUE(events.empty());
        // The tutorial add is no counted add step.
        EXPECT_EQ(board->Generation(), 0);
    }
}

TEST(CellsGenerator, RandomModeReshufflesTheCopiedDigitsInPlace) {
    Random source(2024);
    for (int run = 0; run < 1000; ++run) {
        SCOPED_TRACE(run);
        // Every third run asks for a fixed number of cells, the others duplicate the open ones.
        // The source continues from run to run, so a failing run cannot be repeated alone; the
        // runs before it have to be replayed.
        const AddStepCase c(source, run % 3 == 0 ? std::optional<int>(source.Next(0, 12)) : std::nullopt);
        BoardActionEvents events;
        // Dealing uses its own generator, seeded by the run, so the number of draws it makes does
        // not influence which boards follow.
        Random random(run);
        const auto added =
            CellsGenerator::Generate(CellsGeneratorEnum::Random, *c.Board, c.Count, false, events, random);
        c.ExpectOnlyNewDigitsChanged(added);
        // Each draw takes its digit out of the pool of copied digits, so the
        // new tail holds the same digits in another order.
        auto got = Digits(added);
        auto want = Digits(c.Expected);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

// Checks properties that hold for whatever pairs the re-deal reports, since the choice itself is
// random. In each pair CellA is new and CellB old; the new cell has taken over the digit of an
// open old neighbour.
TEST(CellsGenerator, SavePairsKeepsOldDigitsAndCopiesPartnerDigits) {
    Random source(77);
    int pairsSeen = 0;
    for (int run = 0; run < 1000; ++run) {
        SCOPED_TRACE(run);
        const AddStepCase c(source, run % 4 == 0 ? std::optional<int>(20) : std::nullopt);
        BoardActionEvents events;
        Random random(run);
        CellsGenerator::RedealResult redeal;
        const auto added = CellsGenerator::Generate(CellsGeneratorEnum::SavePairs, *c.Board, c.Count, false,
                                                    events, random, &redeal);
        c.ExpectOnlyNewDigitsChanged(added);
        // New cells are appended behind the old ones, so this index separates the two groups.
        const int oldCount = static_cast<int>(c.OldCells.size());
        std::set<std::uint32_t> used;
        for (const auto& pair : redeal.Pairs) {
            EXPECT_GE(c.Board->IndexOf(pair.CellA->Id()), oldCount);
            EXPECT_LT(c.Board->IndexOf(pair.CellB->Id()), oldCount);
            EXPECT_FALSE(pair.CellB->IsClosed());
            EXPECT_EQ(pair.CellA->Number(), pair.CellB->Number());
            EXPECT_TRUE(CellsGenerator::AreNeighbors(*c.Board, pair.PosA, pair.PosB));
            // One set for both sides of the pairs: insert reports false for a known id, so no cell
            // may serve in two pairs.
            EXPECT_TRUE(used.insert(pair.CellA->Id()).second);
            EXPECT_TRUE(used.insert(pair.CellB->Id()).second);
        }
        // The pairing gives up once the counter passes 100, so 101 is both the highest value and
        // the mark of a failure.
        EXPECT_LE(redeal.Attempts, 101);
        EXPECT_EQ(redeal.Failed, redeal.Attempts > 100);
        pairsSeen += static_cast<int>(redeal.Pairs.size());
    }
    // The boards are varied enough that the pairing really ran.
    EXPECT_GT(pairsSeen, 1000);
}

TEST(CellsGenerator, SavePairsWithoutPairsDealsLikeRandom) {
    // No pair on the board and none across the seam: 1 2 3 and copies
    // starting at (1, 3).
    const char* picture = "1 2 3 * * * * * * * * *";
    const auto probe = MakeBoard(picture);
    // These are preconditions of the picture. If it held a pair, the two modes could rightly
    // differ and the comparison below would mean nothing.
    ASSERT_TRUE(CellsGenerator::GetBorderPairs(*probe).empty());
    ASSERT_TRUE(probe->Matches().EnumeratePairs(false).empty());
    for (const int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        const auto savePairs = MakeBoard(picture);
        const auto random = MakeBoard(picture);
        BoardActionEvents events;
        // Two generators with one seed. Equal digits from both modes show that the pair-saving
        // mode made the same draws in the same order, with none spent on a search for pairs.
        Random a(seed);
        Random b(seed);
        CellsGenerator::RedealResult redeal;
        const auto x = CellsGenerator::Generate(CellsGeneratorEnum::SavePairs, *savePairs, std::nullopt,
                                                false, events, a, &redeal);
        const auto y =
            CellsGenerator::Generate(CellsGeneratorEnum::Random, *random, std::nullopt, false, events, b);
        EXPECT_EQ(Digits(x), Digits(y));
        EXPECT_TRUE(redeal.Pairs.empty());
        // With no pair to save the pairing loop is not entered, in contrast to a search that runs
        // and fails.
        EXPECT_EQ(redeal.Attempts, 0);
    }
}

TEST(CellsGenerator, NewCellsWithOnlyNewNeighboursEndThePairingAfter101Attempts) {
    // The 1 and 9 pair up already, so they are settled; their copies
    // touch only each other and find no partner.
    const auto board = MakeBoard("1 9 * * * * * * *");
    BoardActionEvents events;
    Random random(5);
    CellsGenerator::RedealResult redeal;
    const auto added = CellsGenerator::Generate(CellsGeneratorEnum::SavePairs, *board, std::nullopt, false,
                                                events, random, &redeal);
    EXPECT_TRUE(redeal.Pairs.empty());
    // One past the limit of 100, reached without a single pair. The failure is not an error for
    // the caller: both new cells are still returned with a digit from the board.
    EXPECT_EQ(redeal.Attempts, 101);
    EXPECT_TRUE(redeal.Failed);
    ASSERT_EQ(added.size(), 2u);
    for (const auto& entry : added) {
        EXPECT_TRUE(entry.Cell->Number() == 1 || entry.Cell->Number() == 9);
    }
}

TEST(CellsGenerator, PartnersAreNeighboursWithoutRowWrap) {
    // Width 5: the 2 2 in row 0 are a pair already; a lone old 3 and a new
    // 3 appended at (2, 0) are the only candidates.
    struct Case {
        const char* Name;
        const char* Picture;
        bool Paired;
    };
    // The new cell is at (2, 0). A 3 at (0, 2) reaches it along the diagonal over the closed (1,
    // 1), while (0, 1) lies on no row, column or diagonal with it. The last case is the cell just
    // before it in reading order, (1, 4), which does not count as a neighbour here.
    const Case cases[] = {
        {"directly above", "* * * 2 2  3 * * * *", true},
        {"up the column over a closed cell", "3 * * 2 2  * * * * *", true},
        {"diagonal neighbour", "* * * 2 2  * 3 * * *", true},
        {"up the diagonal over a closed cell", "* * 3 2 2  * * * * *", true},
        {"on no line", "* 3 * 2 2  * * * * *", false},
        {"last cell of the previous row", "* * * 2 2  * * * * 3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board = MakeBoard(c.Picture, 5);
        // Has to be read before AddCell: the new 3 could match the old one at once, and the old 3
        // would then be listed as settled.
        const auto pairsBefore = board->Matches().EnumeratePairs(false);
        board->AddCell(3, 1);
        const std::vector<CellAndPos> newCells = {{board->Cells().back(), {2, 0}}};
        Random random(9);
        const auto redeal =
            CellsGenerator::RandomizeCellsSequentially(1, *board, newCells, pairsBefore, random);
        EXPECT_EQ(redeal.Pairs.size(), c.Paired ? 1u : 0u);
        EXPECT_EQ(redeal.Failed, !c.Paired);
        // A partner found at once costs no failed attempt; without one the counter runs up to its
        // limit.
        EXPECT_EQ(redeal.Attempts, c.Paired ? 0 : 101);
    }
}

TEST(CellsGenerator, UnpairedNewCellsAvoidMatchingSettledNeighbours) {
    // Every old open cell is in a pair already, so the one new cell cannot
    // pair and takes a safe digit, or else one of fewest conflicts.
    struct Case {
        const char* Name;
        int Width;
        const char* Picture;
        int NewDigit;
        CellPos NewPos;
        std::set<int> Allowed;
    };
    // Digits clash when they are equal or add up to ten, so a 1 rules out 1 and 9, while a 5 rules
    // out only itself. In the first case the open digits are 1, 5 and the new 3, and 3 is the one
    // without a clash. Unlike the search for partners, this check does look across the end of a
    // row.
    const Case cases[] = {
        // Forbidden: 1 and 9 (the 1 up-left), 5 (above and to the left).
        {"a safe digit exists", 5, "1 1 5 * *  5 *", 3, {1, 2}, {3}},
        // 1 meets two conflicts (surrounding and up-left), 5 three.
        {"fewest conflicts", 5, "1 1 5 * *  5 *", 5, {1, 2}, {1}},
        // 9 conflicts with the 1 as much as 1 does.
        {"fewest conflicts tie", 5, "1 1 5 * *  5 *", 9, {1, 2}, {1, 9}},
        // The last cell of the previous row counts as surrounding.
        {"row wrap forbids", 5, "* * * 2 2  * * * 3 3", 2, {2, 0}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const int seed : {1, 2, 3, 4}) {
            const auto board = MakeBoard(c.Picture, c.Width);
            // Read before the new cell is added, so the list contains the old pairs alone.
            const auto pairsBefore = board->Matches().EnumeratePairs(false);
            board->AddCell(static_cast<std::uint8_t>(c.NewDigit), 1);
            // Guards the table: with another width or picture the cell would land elsewhere and
            // the listed conflicts would no longer apply.
            ASSERT_EQ(board->FindPos(board->Cells().back()), c.NewPos);
            const std::vector<CellAndPos> newCells = {{board->Cells().back(), c.NewPos}};
            Random random(seed);
            const auto redeal = CellsGenerator::RandomizeCellsSequentially(
                static_cast<int>(pairsBefore.size()), *board, newCells, pairsBefore, random);
            EXPECT_FALSE(redeal.Failed);
            // Where two digits tie, either may come up for a given seed, so the check asks for
            // membership and not for one value.
            EXPECT_TRUE(c.Allowed.contains(board->Cells().back()->Number()))
                << int{board->Cells().back()->Number()};
        }
    }
}

// The expected list is flat, with two entries per pair: the old cell first, then the place its
// partner would take in a plain copy. Those second positions lie beyond the present end of the
// board.
TEST(CellsGenerator, BorderPairsAreTheMatchesAcrossTheSeamOfAPlainCopy) {
    struct Case {
        const char* Name;
        const char* Picture;
        std::vector<CellPos> Expected;
    };
    // In the case with an open cell between, the copies of 4 and 7 would stand at (2, 0) and (2,
    // 1). The open 7 at (1, 0) blocks the column between the two 4s, but matches its own copy
    // diagonally. With "5 5" the second 5 touches both copies and gets (1, 1), because (1, 0) is
    // taken.
    const Case cases[] = {
        {"each copy under its original", "5 3 * * * * * * *", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"a used copy is not taken twice", "5 5 * * * * * * *", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"through a closed row", "4 * * * * * * * *  * * * * * * * * *", {{0, 0}, {2, 0}}},
        {"an open cell between blocks", "4 * * * * * * * *  7 * * * * * * * *", {{1, 0}, {2, 1}}},
        {"no open cell", "* * *", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board = MakeBoard(c.Picture);
        const auto before = Snapshot(*board);
        EXPECT_EQ(Positions(CellsGenerator::GetBorderPairs(*board)), c.Expected);
        // Finding the pairs must not append anything or alter a cell.
        EXPECT_EQ(Snapshot(*board), before);
    }
}

TEST(CellsGenerator, NeighboursAreTouchingOrSeparatedOnlyByClosedCells) {
    // Row 0: 1 * 2 3 . 4 (a placeholder at (0, 4)); row 1 all open.
    const auto board = MakeBoard("1 * 2 3 . 4 * * *  5 6 7 8 9 1 2 3 4  * * * * * * * * *  5", 9);
    struct Case {
        CellPos A;
        CellPos B;
        bool Neighbours;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}, true},  // touching
        {{0, 0}, {1, 1}, true},  // touching diagonally
        {{0, 0}, {0, 2}, true},  // over a closed cell
        {{0, 3}, {0, 5}, true},  // over a placeholder
        {{0, 0}, {0, 3}, false}, // an open 2 between
        {{0, 2}, {2, 4}, false}, // an open 8 on the diagonal
        {{1, 0}, {3, 0}, true},  // down a column over closed cells
        {{0, 0}, {2, 1}, false}, // no line
        {{0, 8}, {1, 0}, false}, // no wrap from a row's end
        {{2, 2}, {2, 2}, true},  // the same position
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellsGenerator::AreNeighbors(*board, c.A, c.B), c.Neighbours)
            << c.A.ToString() << c.B.ToString();
        // The relation has to hold in both directions, so each case is also asked with its ends
        // swapped.
        EXPECT_EQ(CellsGenerator::AreNeighbors(*board, c.B, c.A), c.Neighbours);
    }
}

TEST(CellsGenerator, RejectsCellsThatAreNotOnTheBoard) {
    const auto board = MakeBoard("1 2 3");
    // The position given below, (0, 0), does exist on the board, so the refusal must come from the
    // cell itself.
    const auto stranger = std::make_shared<BoardCellData>(50, 1, false, 0);
    Random random(1);
    BoardTests::ExpectThrows<Corvane::Base::ArgumentException>(
        [&] {
            CellsGenerator::RandomizeCellsSequentially(0, *board, {{stranger, {0, 0}}}, std::nullopt, random);
        },
        "The cell is not on the board", "newCells");
}

// A draw prefers digits that are both in the list and in the pool, and removes one copy of the
// drawn digit from the pool. If the pool holds none of the listed digits, a listed one is returned
// and the pool stays as it was.
TEST(CellGeneratorRandom, DrawsFromTheListAndTakesFromThePool) {
    struct Case {
        const char* Name;
        std::vector<int> List;
        std::vector<int> Pool;
        std::set<int> Results;
        // The pool after the draw, sorted, for each possible result.
        std::map<int, std::vector<int>> PoolAfter;
    };
    // In the first case 1 is missing from the pool and 4 from the list, so 2 and 3 remain. Drawing
    // 3 from {3, 3, 4, 2} removes only one of the two 3s and leaves {2, 3, 4}.
    const Case cases[] = {
        {"only listed digits the pool holds",
         {1, 2, 3},
         {3, 3, 4, 2},
         {2, 3},
         {{2, {3, 3, 4}}, {3, {2, 3, 4}}}},
        {"pool lacks every listed digit", {7, 8}, {1, 1}, {7, 8}, {{7, {1, 1}}, {8, {1, 1}}}},
        {"empty list draws from the pool", {}, {6, 4}, {4, 6}, {{4, {6}}, {6, {4}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::set<int> seen;
        for (int seed = 0; seed < 40; ++seed) {
            // A fresh copy for each seed, because the generator works on the caller's vector and
            // shrinks it.
            std::vector<int> pool = c.Pool;
            Random random(seed);
            CellGeneratorRandom draw(pool, random);
            const int digit = draw.GetFromArray(c.List);
            ASSERT_TRUE(c.Results.contains(digit)) << digit;
            // The order in which the pool is left is not part of the contract, so it is sorted
            // before the comparison.
            std::sort(pool.begin(), pool.end());
            EXPECT_EQ(pool, c.PoolAfter.at(digit));
            seen.insert(digit);
        }
        // Over the 40 seeds each possible digit must have come up at least once, so a draw that
        // favours one result alone would fail.
        EXPECT_EQ(seen, c.Results);
    }

    std::vector<int> empty;
    Random random(0);
    CellGeneratorRandom draw(empty, random);
    // With an empty list and an empty pool there is nothing to draw from.
    EXPECT_THROW(draw.GetFromArray({}), Corvane::Base::InvalidOperationException);
    std::set<int> flips;
    // The coin flip works with an empty pool, and twenty flips are enough here to see both sides.
    for (int i = 0; i < 20; ++i) {
        flips.insert(draw.CoinFlip());
    }
    EXPECT_EQ(flips, (std::set<int>{0, 1}));
}
