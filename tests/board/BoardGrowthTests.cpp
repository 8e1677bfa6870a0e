/*
 * Checks how a board gains cells: appends through a pattern, the two add steps that repeat open
 * digits, the preview of such a step, applying a pattern, and cloning. Appending relies on the
 * next id, the pattern index and the generation. The tests read these counters after a step
 * because a wrong one would change the layout or the ids of cells added later.
 */
#include "BoardFixture.h"
#include "FakeRule.h"
#include "base/Exceptions.h"
#include "board/model/BoardExtensions.h"

#include <gtest/gtest.h>

using namespace Corvane::Tallyrun::Gameplay;
using BoardTests::Bits;
using BoardTests::MakeBoard;

namespace {

// Lists the digits from index first to the end, so a test sees just what an add step appended.
// Placeholders show as 0, and a first at the size gives an empty list.
std::vector<int> DigitsFrom(const BoardModel& board, std::size_t first) {
    std::vector<int> digits;
    for (std::size_t i = first; i < board.Cells().size(); ++i) {
        digits.push_back(board.Cells()[i]->Number());
    }
    return digits;
}

} // namespace

TEST(BoardGrowth, AppendsThroughThePattern) {
    const auto plain = MakeBoard("");
    plain->AddCells(std::vector<std::int32_t>{3, 0, 7}, 0);
    EXPECT_EQ(BoardTests::Ids(plain->Cells()), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(plain->Cells()[1]->IsPattern());
    // Without a pattern the index stays at 0 however many cells come in.
    EXPECT_EQ(plain->NextPatternIdx(), 0);
    // 32-bit numbers keep their low byte.
    plain->AddCells(std::vector<std::int32_t>{0x105}, 0);
    EXPECT_EQ(plain->Cells().back()->Number(), 5);

    const auto patterned = MakeBoard("", 9, Bits("101"), 0);
    patterned->AddCell(4, 0);
    // Bit 1 of the pattern is 0, so a placeholder takes id 1 before the 6 enters with id 2. The
    // index then wraps from 3 to 0.
    patterned->AddCell(6, 0);
    EXPECT_EQ(BoardExtensions::Print(*patterned), "4 \u00B7 6\n");
    EXPECT_EQ(BoardTests::Ids(patterned->Cells()), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(patterned->NextPatternIdx(), 0);
    patterned->AddCell(8, 0);
    EXPECT_EQ(patterned->Cells().size(), 4u);

    // A pattern without a playable bit still lets the digit in after 32 placeholders.
    const auto blocked = MakeBoard("", 9, Bits("000"), 0);
    blocked->AddCell(5, 0);
    ASSERT_EQ(blocked->Cells().size(), 33u);
    EXPECT_EQ(blocked->Cells().back()->Number(), 5);
    EXPECT_EQ(blocked->InteractiveCellsCount(), 1);
}

TEST(BoardGrowth, AStoredIndexPastAShorterPatternReadsWithinIt) {
    const auto board = MakeBoard("", 9, BitArray(27, true), 20);
    board->ApplyPattern(Bits("01"), true);
    board->AddCell(5, 0);
    // Index 20 is position 0 of the two-bit pattern: a placeholder first.
    EXPECT_EQ(BoardExtensions::Print(*board), "\u00B7 5\n");
    // Two cells were placed, so the index went from 0 to 1 and back to 0.
    EXPECT_EQ(board->NextPatternIdx(), 0);
}

TEST(BoardGrowth, ClassicAddCopiesOpenDigitsWithTheNextGeneration) {
    const auto board = MakeBoard("*1**5*9**");
    board->DuplicateNonClosedCells();
    EXPECT_EQ(DigitsFrom(*board, 9), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(BoardTests::Ids(board->Cells()).back(), 11u);
    EXPECT_EQ(board->Cells().back()->Generation(), 1);
    EXPECT_EQ(board->Generation(), 1);

    // The generation is kept in one byte, so the step after 255 wraps to 0.
    board->GetData().SetCellGeneration(255);
    board->DuplicateNonClosedCells();
    EXPECT_EQ(board->Generation(), 0);
    EXPECT_EQ(board->Cells().back()->Generation(), 0);

    const auto closed = MakeBoard("***");
    closed->DuplicateNonClosedCells();
    EXPECT_EQ(closed->Cells().size(), 3u);
    // This add step raises the generation even when nothing is open; AddNonClosedCells leaves it
    // alone in that case.
    EXPECT_EQ(closed->Generation(), 1);
}

TEST(BoardGrowth, FixedCountAddSharesByFrequency) {
    struct Case {
        const char* Open;
        int Count;
        std::vector<int> Appended;
        int Generation;
    };
    // A digit's share is its count times the wanted number, divided by the open cells, with halves
    // rounded to even. For 111223 and 4, digit 1 gets 3 * 4 / 6 = 2. Adding stops once the wanted
    // number is reached, so in 11122233 the 3 gets nothing.
    const Case cases[] = {
        {"111223", 4, {1, 1, 2, 3}, 1},      // 1.33 rounds to 1, 0.67 to 1
        {"1234", 2, {1, 2}, 1},              // every 0.5 rounds to 0; the further pass adds
        {"11122233", 4, {1, 1, 2, 2}, 1},    // 1.5 rounds to 2
        {"77772222", 5, {7, 7, 2, 2, 7}, 1}, // 2.5 rounds to 2, then one more of the first
        {"2*3*2", 10, {2, 2, 3}, 1},         // no more than the open cells
        {"****", 10, {}, 0},                 // nothing open: nothing changes
        {"123", -2, {}, 1},                  // a negative count adds nothing but counts the step
        {"9119", 2, {9, 1}, 1},              // equal counts keep the order of first appearance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Open);
        const auto board = MakeBoard(c.Open);
        const std::size_t before = board->Cells().size();
        EXPECT_TRUE(board->AddNonClosedCells(c.Count).empty());
        EXPECT_EQ(DigitsFrom(*board, before), c.Appended);
        EXPECT_EQ(board->Generation(), c.Generation);
    }
}

TEST(BoardGrowth, PreviewOfTheAddStepLeavesTheBoardAlone) {
    // 29 cells, then the first row goes: 20 cells remain, the last at (2, 1).
    const auto board = MakeBoard("123456789 123456789 123456789 12");
    board->RemoveLine(0);
    const auto preview = board->GetCloneDuplicatedCells();
    // All 20 remaining cells are open, so 20 copies follow them. The first copy has index 20,
    // which is (2, 2), and id 29, since removing a row does not give ids back.
    ASSERT_EQ(preview.size(), 40u);
    EXPECT_EQ(preview[20].Pos, (CellPos{2, 2}));
    EXPECT_EQ(preview[20].Cell->Id(), 29u);
    EXPECT_EQ(preview[20].Cell->Generation(), 1);
    // Existing cells appear in the preview as the same objects; only the copies are new.
    EXPECT_EQ(preview[0].Cell, board->Cells()[0]);
    EXPECT_EQ(board->Cells().size(), 20u);
    EXPECT_EQ(board->NextCellId().Value, 29u);
    EXPECT_EQ(board->Generation(), 0);

    // With a pattern the preview places the same placeholders and ids as the add step.
    const auto patterned = MakeBoard("1*7", 9, Bits("101"));
    std::vector<std::tuple<std::uint32_t, int, bool, CellPos>> expected;
    // The preview has to be taken before the add step, since it starts from the board's current
    // cells and counters.
    for (const auto& [cell, pos] : patterned->GetCloneDuplicatedCells()) {
        expected.emplace_back(cell->Id(), cell->Number(), cell->IsClosed(), pos);
    }
    patterned->DuplicateNonClosedCells();
    std::vector<std::tuple<std::uint32_t, int, bool, CellPos>> got;
    for (const auto& [cell, pos] : patterned->GetCellsCounter().EnumerateCells()) {
        got.emplace_back(cell->Id(), cell->Number(), cell->IsClosed(), pos);
    }
    EXPECT_EQ(got, expected);
    // Three cells and a pattern of three bits start again at bit 0: a copy of 1, a placeholder,
    // then a copy of 7.
    EXPECT_EQ(BoardExtensions::Print(*patterned), "1 * 7 1 \u00B7 7\n");
}

TEST(BoardGrowth, ApplyingAPattern) {
    const auto board = MakeBoard("1*3");
    board->ApplyPattern(Bits("101"), true);
    // Every digit is laid out again with new ids; the closed 1 reopens.
    EXPECT_EQ(BoardExtensions::Print(*board), "1 \u00B7 1 3\n");
    EXPECT_EQ(BoardTests::Ids(board->Cells()), (std::vector<std::uint32_t>{3, 4, 5, 6}));

    const auto kept = MakeBoard("1234567");
    // With false the cells stay as they are and only the index is worked out again: 7 % 3 = 1.
    kept->ApplyPattern(Bits("111"), false);
    EXPECT_EQ(kept->NextPatternIdx(), 1);
    kept->ApplyPattern(std::nullopt, false);
    EXPECT_EQ(kept->NextPatternIdx(), 0);
    // An empty pattern counts as none.
    kept->ApplyPattern(BitArray{}, false);
    EXPECT_FALSE(kept->Pattern());
    EXPECT_EQ(kept->Cells().size(), 7u);
}

TEST(BoardGrowth, CopiesRestartTheStageCounters) {
    auto rule = std::make_shared<BoardTests::FakeRule>();
    const auto board = MakeBoard("222222222 5**5", 9, BitArray(27, true), 13, {rule});
    board->RemoveLine(1);
    board->GetData().SetCellGeneration(3);
    ASSERT_EQ(board->NextPatternIdx(), 18);

    const auto copy = board->Clone();
    // The copy works the index out from its cells, 9 % 27 = 9, and does not take over 18. Its
    // generation restarts at 0 while the next id is kept, so ids of removed cells are not given
    // out again.
    EXPECT_EQ(copy->NextPatternIdx(), 9);
    EXPECT_EQ(copy->Generation(), 0);
    EXPECT_EQ(copy->NextCellId(), board->NextCellId());
    ASSERT_EQ(copy->Cells().size(), 9u);
    EXPECT_NE(copy->Cells()[0], board->Cells()[0]);
    EXPECT_EQ(copy->Cells()[0]->ToString(), board->Cells()[0]->ToString());
    ASSERT_EQ(copy->Rules().size(), 1u);
    // The copy gets its own rule object and does not share the board's.
    EXPECT_NE(copy->Rules()[0], rule);
    EXPECT_EQ(copy->GetRuntimeData().LastVisibleRow, RuntimeData{}.LastVisibleRow);

    rule->CloneToNull = true;
    EXPECT_THROW(board->Clone(), Corvane::Base::InvalidCastException);

    // The board's own generation was still 3, and a new stage sets it back to 0.
    board->OnRulesNewStage();
    EXPECT_EQ(board->Generation(), 0);
}
