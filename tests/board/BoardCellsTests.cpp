/*
 * Checks cells, the cell list that BoardData keeps and the model built on it. MakeBoard turns a
 * text picture into a model, and a position follows from a cell's index and the width: index 10 at
 * width 9 is (1, 1). Tests add, remove, close or reset cells and then compare lookups, counters
 * and the flags and digits held beside the cells, because these must still agree after a change.
 */
#include "BoardFixture.h"
#include "base/Exceptions.h"
#include "board/model/BoardExtensions.h"
#include "board/model/BoardModel.h"
#include "board/model/CellsValueComparer.h"
#include "board/model/Utils.h"

#include <gtest/gtest.h>

using namespace Corvane::Tallyrun::Gameplay;
using BoardTests::ExpectThrows;
using BoardTests::MakeBoard;
using Corvane::Base::ArgumentNullException;
using Corvane::Base::ArgumentOutOfRangeException;
using Corvane::Base::InvalidOperationException;

TEST(BoardCell, TextShowsIdDigitFlagAndGeneration) {
    EXPECT_EQ(BoardCellData(12, 7, false, 0).ToString(), "[BoardCellData] #12 7 IsClosed:False Generation:0");
    // This id lies above the signed 32-bit range, so printing it as an int would show a negative
    // number.
    EXPECT_EQ(BoardCellData(4000000000u, 0, true, 255).ToString(),
              "[BoardCellData] #4000000000 0 IsClosed:True Generation:255");
}

TEST(BoardCell, ClosingTwiceFailsAndLeavesTheCellClosed) {
    BoardCellData cell(3, 4, false, 0);
    cell.Close();
    ExpectThrows<InvalidOperationException>([&] { cell.Close(); }, "Cell is already closed");
    EXPECT_TRUE(cell.IsClosed());
    // Closing a cell with digit 4 does not make it a placeholder, while the closed cell with digit
    // 0 is one.
    EXPECT_FALSE(cell.IsPattern());
    EXPECT_TRUE(BoardCellData(0, 0, true, 0).IsPattern());
}

TEST(BoardCell, CompareByIdAsUnsigned) {
    // Read as signed, 0x80000000 is negative and would wrongly sort before 1.
    EXPECT_LT(BoardCellData(1, 9, false, 0).CompareTo(BoardCellData(0x80000000u, 1, false, 0)), 0);
    EXPECT_EQ(BoardCellData(5, 9, false, 0).CompareTo(BoardCellData(5, 1, true, 3)), 0);
}

TEST(CellsValueComparer, OrdersByIdThenDigitThenOpenFirst) {
    const auto a = std::make_shared<BoardCellData>(1, 5, false, 0);
    struct Case {
        BoardCellPtr X;
        BoardCellPtr Y;
        int Sign;
    };
    // A null cell sorts before a real one. The last case differs only in generation, which takes
    // no part in the order.
    const Case cases[] = {
        {a, a, 0},
        {nullptr, a, -1},
        {a, nullptr, 1},
        {a, std::make_shared<BoardCellData>(2, 1, false, 0), -1},
        {a, std::make_shared<BoardCellData>(1, 6, false, 0), -1},
        {a, std::make_shared<BoardCellData>(1, 5, true, 0), -1},
        {a, std::make_shared<BoardCellData>(1, 5, false, 9), 0},
    };
    for (const auto& c : cases) {
        const int got = CellsValueComparer::Compare(c.X, c.Y);
        // Reduces the result to -1, 0 or 1, since only its sign matters.
        EXPECT_EQ((got > 0) - (got < 0), c.Sign);
    }
}

TEST(CellPosAndId, TextHashAndInvalid) {
    EXPECT_EQ(CellPos::Invalid().ToString(), "(invalid)");
    EXPECT_EQ((CellPos{2, 5}).ToString(), "(2, 5)");
    // For (2, 5) this is 5 ^ 794 = 799. Multiplying the row makes the order of the two numbers
    // count: (5, 2) gives 1985 ^ 2 = 1987.
    EXPECT_EQ((CellPos{2, 5}).Hash(), 5 ^ (2 * 397));
    EXPECT_EQ(CellPos::Invalid().Hash(), -1 ^ -397);
    // The invalid id is the largest 32-bit value, not 0, because 0 is the id of a new board's
    // first cell.
    EXPECT_EQ(CellId::Invalid().Value, 4294967295u);
    EXPECT_EQ(CellId(17).ToString(), "17");
    const std::uint32_t raw = CellId(8);
    EXPECT_EQ(raw, 8u);
}

TEST(BoardData, DerivesMissingCountersFromTheCells) {
    struct Case {
        int Cells;
        std::optional<BitArray> Pattern;
        std::uint32_t NextId;
        int NextPatternIdx;
    };
    // Ids run from 0, so the next id equals the number of cells. The pattern index is the cell
    // count modulo the pattern's length: 20 % 9 = 2, and 0 for an empty board.
    const Case cases[] = {
        {11, std::nullopt, 11, 0},
        {20, BitArray(9, true), 20, 2},
        {20, std::nullopt, 20, 0},
        {0, BitArray(9, true), 0, 0},
        // An empty pattern counts as none, so nothing divides by its length.
        {20, BitArray{}, 20, 0},
    };
    for (const auto& c : cases) {
        BoardData::CellList cells;
        for (int i = 0; i < c.Cells; ++i) {
            cells.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i), 1, false, 0));
        }
        // The two nullopt arguments are the next id and the next pattern index, left for BoardData
        // to work out.
        BoardData data(9, std::move(cells), {}, std::nullopt, c.Pattern, std::nullopt, 0,
                       MatchSettings::Everything);
        EXPECT_EQ(data.NextCellId().Value, c.NextId) << c.Cells;
        EXPECT_EQ(data.NextPatternIdx(), c.NextPatternIdx) << c.Cells;
        EXPECT_EQ(data.Pattern().has_value(), c.Pattern && !c.Pattern->empty());
    }
}

TEST(BoardData, RejectsAWidthThatPositionsCannotDivideBy) {
    for (const int width : {0, -3}) {
        ExpectThrows<ArgumentOutOfRangeException>([&] { BoardData(width, 54, {}); },
                                                  "Width must be at least 1", "width");
    }
    ExpectThrows<ArgumentNullException>([] { BoardModel(nullptr, BoardModelSettings::Default()); },
                                        "Value cannot be null.", "data");
}

// Removed cells come back as new ones, but never an object someone still
// holds: that holder must keep seeing the cell it had.
TEST(BoardData, ReusesOnlyDroppedCellsNobodyHolds) {
    BoardData data(9, 0, {});
    for (std::uint32_t id = 0; id < 4; ++id) {
        data.AppendCell(data.NewCell(id, static_cast<std::uint8_t>(id + 1), false, 0));
    }
    // This shared pointer makes the test a holder of cell 1, which therefore must not be reused
    // after the erase.
    const BoardCellPtr held = data.Cells()[1];
    // A raw pointer does not count as a holder; a BoardCellPtr here would keep cell 2 from being
    // reused.
    const BoardCellData* dropped = data.Cells()[2].get();
    // Drops the cells at indices 1 and 2, so ids 0 and 3 stay.
    data.EraseCells(1, 2);
    const BoardCellPtr fresh = data.NewCell(10, 9, true, 3);
    EXPECT_EQ(fresh.get(), dropped);
    EXPECT_EQ(fresh->ToString(), "[BoardCellData] #10 9 IsClosed:True Generation:3");
    // The only other dropped cell is still held, so this must be a different object.
    const BoardCellPtr another = data.NewCell(11, 4, false, 0);
    EXPECT_NE(another.get(), held.get());
    EXPECT_EQ(held->ToString(), "[BoardCellData] #1 2 IsClosed:False Generation:0");
    // A reused cell on the list reports its changes like any other.
    data.AppendCell(fresh);
    // The cell was appended after two others, so it sits at index 2. It was made closed; opening
    // it through its own pointer must set the flag in the list and let NextOpen(2) stop right
    // there.
    fresh->SetIsClosed(false);
    EXPECT_EQ(data.OpenFlags().back(), 1);
    EXPECT_EQ(data.NextOpen(2), 2);
}

// A reset model plays a board exactly as a new one does.
TEST(BoardModel, ResetStartsLikeANewModel) {
    const std::vector<std::int32_t> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 9, 5, 5, 2};
    const BitArray pattern = {true, true, false, true};
    // These steps move the next id, the pattern index and the generation, so a counter that Reset
    // left alone would make the second fill differ from the fresh one.
    const auto fill = [&](BoardModel& board) {
        board.AddCells(digits, 0);
        board.ApplyPattern(pattern, false);
        board.DuplicateNonClosedCells();
    };
    BoardModel fresh(9, BoardModelSettings::Default(), {});
    fill(fresh);
    BoardModel reused(9, BoardModelSettings::Default(), {});
    // With this pattern in place, the first fill puts a placeholder after each digit. The model
    // thus holds a very different board before it is reset.
    reused.ApplyPattern(BitArray{true, false}, true);
    fill(reused);
    // A changed generation, a scrolled view and a performed match are further state that must not
    // survive the reset.
    reused.GetData().SetCellGeneration(7);
    reused.GetRuntimeData().FirstVisibleRow = 3;
    reused.PerformMatch(reused.GetMatchInfo(CellPos{0, 0}, CellPos{1, 0}));
    reused.Reset(BoardModelSettings::Default(), {});
    EXPECT_TRUE(reused.Cells().empty());
    EXPECT_EQ(reused.GetRuntimeData().FirstVisibleRow, 0);
    fill(reused);
    EXPECT_EQ(BoardExtensions::Print(reused), BoardExtensions::Print(fresh));
    EXPECT_EQ(reused.NextCellId().Value, fresh.NextCellId().Value);
    EXPECT_EQ(reused.NextPatternIdx(), fresh.NextPatternIdx());
    EXPECT_EQ(reused.Generation(), fresh.Generation());
    EXPECT_EQ(reused.Pattern(), fresh.Pattern());
    for (std::size_t i = 0; i < fresh.Cells().size(); ++i) {
        // The text covers id, digit, closed flag and generation, so one comparison checks the
        // whole cell.
        EXPECT_EQ(reused.Cells()[i]->ToString(), fresh.Cells()[i]->ToString()) << i;
    }
    EXPECT_EQ(reused.GetData().OpenFlags(), fresh.GetData().OpenFlags());
    EXPECT_EQ(reused.GetData().Digits(), fresh.GetData().Digits());
}

// A model reset from a board's data is what a clone of that data makes.
TEST(BoardModel, ResetFromDataMatchesAClone) {
    auto board = MakeBoard("123456789*9.5*1*2455556677", 9, BitArray{true, true, true, false});
    // After this the ids start at 9 and no longer equal the indices, so a reset that numbered the
    // cells anew would be noticed.
    board->RemoveLine(0);
    board->GetData().SetCellGeneration(4);
    const BoardModel clone(board->GetData().Clone(), BoardModelSettings::Default());
    // The model starts with another width, no pattern and other cells, all of which the reset has
    // to replace.
    BoardModel reused(7, BoardModelSettings::Default(), {});
    reused.AddCells(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 2);
    reused.Reset(board->GetData(), BoardModelSettings::Default());
    EXPECT_EQ(reused.Width(), clone.Width());
    EXPECT_EQ(BoardExtensions::Print(reused), BoardExtensions::Print(clone));
    ASSERT_EQ(reused.Cells().size(), clone.Cells().size());
    for (std::size_t i = 0; i < clone.Cells().size(); ++i) {
        EXPECT_EQ(reused.Cells()[i]->ToString(), clone.Cells()[i]->ToString()) << i;
        // The cells must be objects of their own; if they were shared, closing one would change
        // both boards.
        EXPECT_NE(reused.Cells()[i], board->Cells()[i]) << i;
    }
    EXPECT_EQ(reused.NextCellId().Value, clone.NextCellId().Value);
    EXPECT_EQ(reused.NextPatternIdx(), clone.NextPatternIdx());
    EXPECT_EQ(reused.Generation(), clone.Generation());
    EXPECT_EQ(reused.Pattern(), clone.Pattern());
    EXPECT_EQ(reused.GetData().OpenFlags(), clone.GetData().OpenFlags());
    EXPECT_EQ(reused.GetData().NextOpen(0), clone.GetData().NextOpen(0));
    EXPECT_EQ(reused.Matches().EnumeratePairsIntersecting().size(),
              clone.Matches().EnumeratePairsIntersecting().size());
}

TEST(BoardModel, HeightCountsAPartialLastRow) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
    for (const auto& [count, height] : cases) {
        // The height is the count divided by the width, rounded up: 18 cells fill 2 rows, and the
        // 19th starts a third.
        EXPECT_EQ(Utils::CalculateHeight(count, 9), height) << count;
        EXPECT_EQ(MakeBoard(std::string(static_cast<std::size_t>(count), '5'))->Height(), height) << count;
    }
}

TEST(BoardModel, PositionLookupsOutsideTheBoardNameThePosition) {
    struct Case {
        int Cells;
        CellPos Pos;
        std::string Message;
    };
    // On ten cells, (1, 3) passes the row and column checks but has index 1 * 9 + 3 = 12, past the
    // last cell, so it gets a message of its own. The column needs its own check: (0, 9) would
    // give index 9, which is the real cell at (1, 0).
    const Case cases[] = {
        {0, CellPos::Zero(), "The cell (0, 0) is not within the board (9, 0)"},
        {10, {1, 3}, "The cell (1, 3) is not within the board cells count 10"},
        {10, {2, 0}, "The cell (2, 0) is not within the board (9, 2)"},
        {10, {0, 9}, "The cell (0, 9) is not within the board (9, 2)"},
        {10, {-1, 0}, "The cell (-1, 0) is not within the board (9, 2)"},
    };
    for (const auto& c : cases) {
        const auto board = MakeBoard(std::string(static_cast<std::size_t>(c.Cells), '5'));
        ExpectThrows<ArgumentOutOfRangeException>([&] { board->FindCell(c.Pos); }, c.Message, "cellPos");
        // The same positions give null here instead of an exception.
        EXPECT_EQ(board->TryToFindCell(c.Pos), nullptr);
    }
    const auto board = MakeBoard("1234567891");
    EXPECT_EQ(board->TryToFindCell({1, 0}), board->Cells()[9]);
    EXPECT_EQ(board->FindCell(CellPos{0, 4})->Number(), 5);
}

TEST(BoardModel, LookupsByIdSearchTheIdNotTheObject) {
    const auto board = MakeBoard("123456789 12");
    // This object is not on the board and differs in digit and state. Its id 10 alone leads to
    // index 10, which is (1, 1).
    EXPECT_EQ(board->FindPos(std::make_shared<BoardCellData>(10, 9, true, 0)), (CellPos{1, 1}));
    EXPECT_EQ(board->FindCell(CellId(10)), board->Cells()[10]);
    // An unknown id gives null from FindCell, whereas FindPos throws for a cell it cannot find.
    EXPECT_EQ(board->FindCell(CellId(11)), nullptr);
    ExpectThrows<InvalidOperationException>(
        [&] { board->FindPos(std::make_shared<BoardCellData>(99, 5, false, 0)); },
        "Model [BoardCellData] #99 5 IsClosed:False Generation:0 not found on board");
    ExpectThrows<ArgumentNullException>([&] { board->FindPos(BoardCellPtr()); }, "Value cannot be null.",
                                        "data");
}

// A cell of the board is found where a search by its id finds it: after
// rows went, after cells came, and after an assignment gave a cell on the
// list another cell's id (the search then decides, not the cell's place).
TEST(BoardModel, ACellIsFoundWhereItsIdIs) {
    const auto board = MakeBoard("123456789 123456789 123456789 12");
    const auto expectFoundById = [&](const char* when) {
        for (const auto& cell : board->Cells()) {
            // The copy is not on the list, so it can be found only by its id. The answer for the
            // cell itself must match it.
            const auto copy = std::make_shared<BoardCellData>(*cell);
            EXPECT_EQ(board->FindPos(cell), board->FindPos(copy)) << when << ", cell " << cell->Id();
        }
    };
    // Rows move up after a removal. Taking 1 and then 0 removes the first two rows; the other
    // order would remove the first and the third.
    board->RemoveLine(1);
    board->RemoveLine(0);
    expectFoundById("rows removed");
    // Eleven cells remain, with ids 18 to 28, so index 10 holds id 28 in the second row.
    EXPECT_EQ(board->FindPos(board->Cells()[10]), (CellPos{1, 1}));
    board->AddCell(4, 1);
    board->Cells()[2]->Close();
    // Closing through the cell's own pointer must also clear its flag in the board's data.
    EXPECT_EQ(board->GetData().OpenFlags()[2], 0);
    expectFoundById("a cell added and one closed");

    *board->Cells()[3] = *board->Cells()[1];
    expectFoundById("an id given twice");
}

TEST(BoardModel, CellsInBetweenFollowTheirLine) {
    const auto board = MakeBoard("123456789 123456789 123456789");
    struct Case {
        CellPos A;
        CellPos B;
        std::vector<std::uint32_t> Between;
    };
    // Ids equal row * 9 + column. A row, column or diagonal gives the cells on that line: (0, 0)
    // to (2, 2) passes (1, 1), id 10, in either direction. Other pairs follow reading order across
    // the row end: (0, 7) to (1, 1) passes ids 8 and 9, and (0, 8) to (1, 0) has nothing in
    // between.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {10}}, {{2, 2}, {0, 0}, {10}}, {{0, 8}, {1, 0}, {}},        {{0, 7}, {1, 1}, {8, 9}},
        {{0, 2}, {2, 0}, {10}}, {{0, 4}, {2, 4}, {13}}, {{0, 1}, {0, 5}, {2, 3, 4}}, {{1, 1}, {1, 1}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoardTests::Ids(board->GetCellsInBetween(c.A, c.B)), c.Between)
            << c.A.ToString() << " " << c.B.ToString();
    }
    // The board has ids 0 to 26, so 50 is not found, and the error names the argument that failed.
    ExpectThrows<ArgumentNullException>([&] { board->GetCellsInBetween(CellId(50), CellId(1)); },
                                        "Value cannot be null.", "a");
    ExpectThrows<ArgumentNullException>([&] { board->GetCellsInBetween(CellId(1), CellId(50)); },
                                        "Value cannot be null.", "b");
}

TEST(Utils, NumbersMatchTypeTestsEqualFirst) {
    struct Case {
        int A;
        int B;
        MatchKind Kind;
    };
    // Two numbers match when they are equal or add up to ten. 5 and 5 do both and must count as
    // Equal; 2 and 9 make 11 and 4 and 5 make 9, so neither pair matches.
    const Case cases[] = {{5, 5, MatchKind::Equal}, {4, 4, MatchKind::Equal}, {3, 7, MatchKind::Sum},
                          {1, 9, MatchKind::Sum},   {2, 9, MatchKind::None},  {4, 5, MatchKind::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::NumbersMatchType(c.A, c.B), c.Kind) << c.A << " " << c.B;
    }
    // A position counts as being on a diagonal with itself.
    EXPECT_TRUE(Utils::IsOnDiagonal({3, 3}, {3, 3}));
    // Positions sort in reading order, so the row decides before the column.
    EXPECT_EQ(Utils::Sort(CellPos{2, 0}, CellPos{1, 8}), std::make_pair(CellPos{1, 8}, CellPos{2, 0}));
    const auto a = std::make_shared<BoardCellData>(4, 1, false, 0);
    const auto b = std::make_shared<BoardCellData>(4, 2, false, 0);
    // With equal ids the pair comes back swapped, b first, although a has the lower digit.
    EXPECT_EQ(Utils::Sort(a, b), std::make_pair(b, a));
}

TEST(BoardModel, CountsAndRows) {
    // 12 digit cells and 6 placeholders; three cells closed.
    const std::string picture = "12..3*45. 6.7*8.9*.";
    // With a pattern the 6 placeholders are left out, 18 - 6 = 12; without one, below, all 18
    // cells count.
    EXPECT_EQ(MakeBoard(picture, 9, BitArray(9, true))->InteractiveCellsCount(), 12);
    const auto board = MakeBoard(picture);
    EXPECT_EQ(board->InteractiveCellsCount(), 18);
    // Of the 12 digit cells 3 are closed, which leaves 9 open.
    EXPECT_EQ(board->OpenCellsCount(), 9);
    EXPECT_EQ(board->ActiveCells().size(), 9u);

    const auto partial = MakeBoard("123456789 1234");
    const auto row = partial->EnumerateCellsRow(1);
    // The last row ends with its last cell and is not filled up to the width.
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row.back().Pos, (CellPos{1, 3}));
    EXPECT_EQ(row.back().Cell->Number(), 4);
    // The board has two rows, so these are the nearest invalid ones on either side.
    for (const int bad : {-1, 2}) {
        ExpectThrows<ArgumentOutOfRangeException>([&] { partial->EnumerateCellsRow(bad); },
                                                  "Specified argument was out of the range of valid values.",
                                                  "row");
    }
}

TEST(BoardExtensions, PrintsOpenClosedAndPlaceholderCells) {
    EXPECT_EQ(BoardExtensions::Print(*MakeBoard("")), "---------");
    EXPECT_EQ(BoardExtensions::Print(*MakeBoard("12*.5", 3)), "1 2 *\n\u00B7 5\n");
    EXPECT_EQ(BoardExtensions::Print(*MakeBoard("123", 3)), "1 2 3\n");

    struct Case {
        std::vector<std::int32_t> Numbers;
        int Width;
        std::string Text;
    };
    // Unlike Print, PrintBoard ends without a newline and shows 0 as a digit. It does not align
    // wider numbers, as the row with 12 shows.
    const Case cases[] = {
        {{}, 9, "---------"},
        {{1, 2, 3, 4}, 2, "1 2\n3 4"},
        {{1, 0, 12}, 2, "1 0\n12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoardExtensions::PrintBoard(c.Numbers, c.Width), c.Text);
    }
}

TEST(BoardModel, RandomSourceIsSharedWhenGivenAndOwnOtherwise) {
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(5);
    BoardModel given(9, settings, {});
    // Addresses are compared: the model must use the very object it was given, and its clone
    // shares that object, so draws by one advance the other.
    EXPECT_EQ(&given.Random(), settings.Random.get());
    EXPECT_EQ(&given.Clone()->Random(), settings.Random.get());

    // Boards made in the same instant draw from differently seeded sources.
    BoardModel a(9, BoardModelSettings::Default(), {});
    BoardModel b(9, BoardModelSettings::Default(), {});
    const auto draws = [](BoardModel& m) {
        // A braced list is evaluated from left to right, so these are three draws in sequence.
        return std::vector<int>{m.Random().Next(), m.Random().Next(), m.Random().Next()};
    };
    EXPECT_NE(draws(a), draws(b));
}
