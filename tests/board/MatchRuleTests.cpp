/*
 * Checks how a board finds a match between two cells, what the result says and what applying it
 * does to the cells and rows. Boards are built from text by MakeBoard, a result comes from
 * GetMatchInfo or GetLineMatchInfo, and PerformMatch then acts on the board that gave it. A result
 * is a snapshot: its cells and rows describe the board at the time of the query, so it has to be
 * applied before anything else changes them. The later tests cover collapsing, ids after a clear,
 * and rules that change the outcome.
 */
#include "BoardFixture.h"
#include "FakeRule.h"
#include "base/Exceptions.h"
#include "board/model/BoardExtensions.h"

#include <gtest/gtest.h>

using namespace Corvane::Tallyrun::Gameplay;
using BoardTests::ExpectThrows;
using BoardTests::MakeBoard;
using Corvane::Base::ArgumentNullException;
using Corvane::Base::ArgumentOutOfRangeException;
using Corvane::Base::InvalidOperationException;

namespace {

// Boards are written row by row with a blank between rows and '*' for a closed cell. For
// MatchType::None the test compares only with MatchInfo::None(), so the fields after Type are not
// read in such an entry.
struct MatchCase {
    const char* Name;
    const char* Board;
    CellPos A;
    CellPos B;
    // Where several paths are open, the table fixes which one wins: from the 1 in "1********" to
    // the 1 below it the row path would cross 8 closed cells, but the column is reported, with
    // distance 0.
    MatchType Type;
    MatchKind Kind;
    // Closed cells crossed on the path. For "4******** *****6222" these are 8 to the end of the
    // first row and 5 in the next, 13 together.
    int Distance;
    // Holds no value when no row goes. Otherwise the rows of the match come first and rows that
    // were already closed follow, so a match in row 2 with a closed row 0 gives {2, 0} and not a
    // sorted list.
    std::optional<std::vector<int>> Rows;
    bool FieldCleared;
};

// The two hammer entries name one cell twice. That counts as an equal match at distance 0, and it
// takes the row when the cell was the last open one in it.
const MatchCase MatchCases[] = {
    {"equal neighbours",
     "552222222 222222222",
     {0, 0},
     {0, 1},
     MatchType::Horizontal,
     MatchKind::Equal,
     0,
     {},
     false},
    {"sum neighbours",
     "192222222 222222222",
     {0, 0},
     {0, 1},
     MatchType::Horizontal,
     MatchKind::Sum,
     0,
     {},
     false},
    {"end of a row to the next",
     "222222224 622222222",
     {0, 8},
     {1, 0},
     MatchType::RowToRow,
     MatchKind::Sum,
     0,
     {},
     false},
    {"down a column before row to row",
     "1******** 122222222",
     {0, 0},
     {1, 0},
     MatchType::Vertical,
     MatchKind::Equal,
     0,
     std::vector<int>{0},
     false},
    {"diagonal over a closed cell",
     "322222222 2*2222222 227222222",
     {0, 0},
     {2, 2},
     MatchType::Diagonal,
     MatchKind::Sum,
     1,
     {},
     false},
    {"diagonal before row to row",
     "3******** ********* **7222222",
     {0, 0},
     {2, 2},
     MatchType::Diagonal,
     MatchKind::Sum,
     1,
     std::vector<int>{0, 1},
     false},
    {"diagonal blocked by an open cell",
     "3******** *2******* **7222222",
     {0, 0},
     {2, 2},
     MatchType::None,
     MatchKind::None,
     0,
     {},
     false},
    {"diagonal down to the left",
     "224222222 262222222",
     {0, 2},
     {1, 1},
     MatchType::Diagonal,
     MatchKind::Sum,
     0,
     {},
     false},
    {"row to row over 13 closed cells",
     "4******** *****6222",
     {0, 0},
     {1, 5},
     MatchType::RowToRow,
     MatchKind::Sum,
     13,
     std::vector<int>{0},
     false},
    {"open cell between",
     "535222222 222222222",
     {0, 0},
     {0, 2},
     MatchType::None,
     MatchKind::None,
     0,
     {},
     false},
    {"digits that do not match", "452222222", {0, 0}, {0, 1}, MatchType::None, MatchKind::None, 0, {}, false},
    {"a closed cell", "5*5222222", {0, 1}, {0, 2}, MatchType::None, MatchKind::None, 0, {}, false},
    {"last two open cells",
     "1******** **9",
     {0, 0},
     {1, 2},
     MatchType::RowToRow,
     MatchKind::Sum,
     10,
     std::vector<int>{0, 1},
     true},
    {"a closed row is listed after the match's own",
     "********* 222222222 37*******",
     {2, 0},
     {2, 1},
     MatchType::Horizontal,
     MatchKind::Sum,
     0,
     std::vector<int>{2, 0},
     false},
    {"hammer", "532222222", {0, 0}, {0, 0}, MatchType::Horizontal, MatchKind::Equal, 0, {}, false},
    {"hammer on the last open cell of a row",
     "5******** 222222222",
     {0, 0},
     {0, 0},
     MatchType::Horizontal,
     MatchKind::Equal,
     0,
     std::vector<int>{0},
     false},
};

} // namespace

TEST(MatchRule, FindsThePathKindDistanceAndRows) {
    for (const auto& c : MatchCases) {
        SCOPED_TRACE(c.Name);
        const auto board = MakeBoard(c.Board);
        const auto a = board->FindCell(c.A);
        const auto b = board->FindCell(c.B);
        const MatchInfo info = board->GetMatchInfo(a, b);
        if (c.Type == MatchType::None) {
            EXPECT_EQ(info, MatchInfo::None());
            continue;
        }
        EXPECT_EQ(info.GetMatchType(), c.Type);
        EXPECT_EQ(info.GetMatchKind(), c.Kind);
        EXPECT_EQ(info.Distance(), c.Distance);
        EXPECT_EQ(info.LinesRemoved(), c.Rows);
        EXPECT_EQ(info.FieldCleared(), c.FieldCleared);
        EXPECT_EQ(info.CellA(), a);
        EXPECT_EQ(info.CellB(), b);
        EXPECT_EQ(info.CellPosA(), c.A);
        EXPECT_EQ(info.CellPosB(), c.B);
        // The same test by position and in the other order.
        EXPECT_EQ(board->GetMatchInfo(c.A, c.B), info);
        const MatchInfo swapped = board->GetMatchInfo(b, a);
        EXPECT_EQ(swapped.CellA(), b);
        EXPECT_EQ(swapped.CellPosA(), c.B);
        EXPECT_EQ(swapped.GetMatchType(), c.Type);
    }
}

TEST(MatchRule, ApplyingClosesTheCellsAndRemovesTheRows) {
    struct Case {
        const char* Board;
        CellPos A;
        CellPos B;
        // Ids number the cells in reading order from 0 and stay with a cell when its row moves up,
        // so the first id shows which rows are left. In the seven-row case rows 3 and 5 go,
        // leaving the rows that began with 0, 9, 18, 36 and 54.
        std::vector<std::uint32_t> FirstIdOfRows;
    };
    const Case cases[] = {
        {"552222222 222222222", {0, 0}, {0, 1}, {0, 9}},
        // The hammer closes its one cell once and takes the emptied row.
        {"5******** 222222222", {0, 0}, {0, 0}, {9}},
        // Rows 3 and 5 go highest first: removing row 3 first would move
        // row 6 into row 5's place and remove it instead.
        {"222222222 222222222 222222222 5******** *22222222 5******** 222222222",
         {3, 0},
         {5, 0},
         {0, 9, 18, 36, 54}},
        {"********* 222222222 37*******", {2, 0}, {2, 1}, {9}},
        {"1******** **9", {0, 0}, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Board);
        const auto board = MakeBoard(c.Board);
        const auto a = board->FindCell(c.A);
        const auto b = board->FindCell(c.B);
        const MatchInfo info = board->GetMatchInfo(a->Id(), b->Id());
        ASSERT_NE(info.GetMatchType(), MatchType::None);
        EXPECT_TRUE(board->PerformMatch(info).empty());
        EXPECT_TRUE(a->IsClosed());
        EXPECT_TRUE(b->IsClosed());
        std::vector<std::uint32_t> firsts;
        for (int row = 0; row < board->Height(); ++row) {
            firsts.push_back(board->EnumerateCellsRow(row).front().Cell->Id());
        }
        EXPECT_EQ(firsts, c.FirstIdOfRows);
        // A result is applied once: its cells are closed now.
        if (!info.FieldCleared() && c.A != c.B && !info.LinesRemoved()) {
            // Of the cases above only the first gets here, as the others remove at least one row.
            ExpectThrows<InvalidOperationException>([&] { board->PerformMatch(info); },
                                                    "Cell is already closed");
        }
    }
}

TEST(MatchRule, ApplyingOverAClosedSecondCellClosesTheFirstAndStops) {
    // The 5s are at (0, 1) and (1, 0), one step down to the left. The match would empty row 0, so
    // a row removal is still pending when the second close fails.
    const auto board = MakeBoard("*5******* 5222");
    const auto info = board->GetMatchInfo(CellPos{0, 1}, CellPos{1, 0});
    ASSERT_EQ(info.GetMatchType(), MatchType::Diagonal);
    // Something else closes the second cell before the result is applied.
    board->CloseCell({1, 0});
    ExpectThrows<InvalidOperationException>([&] { board->PerformMatch(info); }, "Cell is already closed");
    // The first close is not undone, so a caller that catches the exception is left with a
    // half-applied match on the board.
    EXPECT_TRUE(info.CellA()->IsClosed());
    // The row the result listed is still on the board: nothing past the failed close ran.
    ASSERT_EQ(info.LinesRemoved(), std::vector<int>{0});
    EXPECT_EQ(board->Height(), 2);
}

TEST(MatchRule, RemovingAPartialLastRowRealignsThePattern) {
    // A 27-bit pattern with index 13; the last row holds 4 cells.
    const auto board = MakeBoard("222222222 5**5", 9, BitArray(27, true), 13);
    const auto info = board->GetMatchInfo(CellPos{1, 0}, CellPos{1, 3});
    ASSERT_EQ(info.LinesRemoved(), std::vector<int>{1});
    board->PerformMatch(info);
    EXPECT_EQ(board->Height(), 1);
    // Index 13 stood 4 into a pattern row of 9, in step with the 4 cells of the last board row.
    // With that row gone the 5 places it never filled are skipped, 13 + 5 = 18, and the next cell
    // starts a board row and a pattern row alike.
    EXPECT_EQ(board->NextPatternIdx(), 18);

    // A full last row and inner rows leave the index where it was.
    const auto full = MakeBoard("222222222 5*******5", 9, BitArray(27, true), 13);
    // Row 1 goes first; after removing row 0 the board would have a single row and 1 would be out
    // of range.
    full->RemoveLine(1);
    full->RemoveLine(0);
    EXPECT_EQ(full->NextPatternIdx(), 13);
}

TEST(MatchRule, NoneChangesNothingAndBadArgumentsAreNamed) {
    const auto board = MakeBoard("552222222 22");
    const std::string before = BoardExtensions::Print(*board);
    EXPECT_TRUE(board->PerformMatch(MatchInfo::None()).empty());
    EXPECT_EQ(BoardExtensions::Print(*board), before);

    const auto cell = board->Cells()[0];
    ExpectThrows<ArgumentNullException>([&] { board->GetMatchInfo(BoardCellPtr(), cell); },
                                        "Value cannot be null.", "a");
    ExpectThrows<ArgumentNullException>([&] { board->GetMatchInfo(cell, BoardCellPtr()); },
                                        "Value cannot be null.", "b");
    ExpectThrows<ArgumentNullException>([&] { board->IsMatchable(BoardCellPtr(), cell); },
                                        "Value cannot be null.", "a");
    ExpectThrows<ArgumentOutOfRangeException>(
        [&] {
            board->GetMatchInfo(CellPos{1, 5}, CellPos{0, 0});
        },
        "The cell (1, 5) is not within the board cells count 11", "cellPos");
    for (const int row : {-1, 2}) {
        ExpectThrows<ArgumentOutOfRangeException>([&] { board->RemoveLine(row); },
                                                  "Specified argument was out of the range of valid values.",
                                                  "row");
    }
    ExpectThrows<InvalidOperationException>(
        [&] { board->GetMatchInfo(std::make_shared<BoardCellData>(40, 5, false, 0), cell); },
        "Model [BoardCellData] #40 5 IsClosed:False Generation:0 not found on board");
}

// A true answer is no promise of a match: GetMatchInfo finds none for two 5s with an open 3
// between them, while IsMatchable accepts the pair.
TEST(MatchRule, IsMatchableTestsDigitsOnly) {
    const auto board = MakeBoard("5354*1929");
    struct Case {
        CellPos A;
        CellPos B;
        bool Matchable;
    };
    const Case cases[] = {
        {{0, 0}, {0, 2}, true},  // 5 and 5 with an open cell between: no path is tested
        {{0, 5}, {0, 8}, true},  // 1 and 9
        {{0, 3}, {0, 0}, false}, // 4 and 5
        {{0, 4}, {0, 5}, false}, // closed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board->IsMatchable(c.A, c.B), c.Matchable) << c.A.ToString() << c.B.ToString();
    }
}

TEST(MatchRule, TextOfAResult) {
    const auto board = MakeBoard("55*******");
    EXPECT_EQ(board->GetMatchInfo(CellPos{0, 0}, CellPos{0, 1}).ToString(),
              "CellA: [BoardCellData] #0 5 IsClosed:False Generation:0, CellB: [BoardCellData] #1 5 "
              "IsClosed:False Generation:0, CellPosA: (0, 0), CellPosB: (0, 1), MatchType: Horizontal, "
              "MatchKind: Equal, Distance: 0, LinesRemoved: [0], FieldCleared: True");
    EXPECT_EQ(MatchInfo::None().ToString(),
              "CellA: , CellB: , CellPosA: (0, 0), CellPosB: (0, 0), MatchType: None, MatchKind: None, "
              "Distance: 0, LinesRemoved: [], FieldCleared: False");
}

// The type is None here, yet the result carries rows and applying it removes them, unlike
// MatchInfo::None(). A placeholder does not keep a row: "****.****" goes, and 9 + 2 = 11 open
// digits remain.
TEST(MatchRule, RowsWithoutAMatch) {
    const auto board = MakeBoard("222222222 ****.**** 22");
    const auto info = board->GetLineMatchInfo();
    EXPECT_EQ(info.LinesRemoved(), std::vector<int>{1});
    EXPECT_EQ(info.CellPosA(), CellPos::Invalid());
    EXPECT_EQ(info.GetMatchType(), MatchType::None);
    EXPECT_FALSE(info.FieldCleared());
    board->PerformMatch(info);
    EXPECT_EQ(board->Height(), 2);
    EXPECT_EQ(board->OpenCellsCount(), 11);

    const auto empty = MakeBoard("");
    // With nothing to remove this query gives an empty list, where GetMatchInfo gives no list at
    // all. A board without cells counts as cleared and completed.
    EXPECT_EQ(empty->GetLineMatchInfo().LinesRemoved(), std::vector<int>{});
    EXPECT_TRUE(empty->GetLineMatchInfo().FieldCleared());
    EXPECT_TRUE(empty->IsCompleted());
    // A row past the end counts as empty and does not throw.
    EXPECT_TRUE(board->IsLineEmpty(5));
    EXPECT_FALSE(board->IsLineEmpty(0));
}

TEST(MatchRule, CellsMovedByARowRemoval) {
    const auto board = MakeBoard("222222222 ********* 3.*4");
    EXPECT_FALSE(board->GetDisplacedCellsBeforeMatch(std::nullopt));
    EXPECT_FALSE(board->GetDisplacedCellsBeforeMatch(std::vector<int>{}));
    // Tells where cells will be once row 1 is gone, while the board still holds it. Row 0 lies
    // above and is not listed; row 2 begins at id 18 and moves to row 1.
    const auto moved = board->GetDisplacedCellsBeforeMatch(std::vector<int>{1});
    ASSERT_TRUE(moved);
    std::vector<std::pair<std::uint32_t, CellPos>> got;
    for (const auto& [cell, pos] : *moved) {
        got.emplace_back(cell->Id(), pos);
    }
    // The placeholder at (2, 1) is left out; the closed digit is not.
    const std::vector<std::pair<std::uint32_t, CellPos>> expected = {
        {18, {1, 0}}, {20, {1, 2}}, {21, {1, 3}}};
    EXPECT_EQ(got, expected);
}

// The five digits took ids 0 to 4, so the cell added after the clear gets 5. Starting again at 0
// would let an id kept from before name a different cell.
TEST(MatchRule, ClearKeepsTheIdsGrowing) {
    const auto board = MakeBoard("12345");
    board->CloseCell({0, 1});
    EXPECT_TRUE(board->Cells()[1]->IsClosed());
    ExpectThrows<InvalidOperationException>([&] { board->CloseCell({0, 1}); }, "Cell is already closed");
    board->Clear();
    EXPECT_EQ(board->Height(), 0);
    board->AddCell(7, 0);
    EXPECT_EQ(board->Cells()[0]->Id(), 5u);
}

// Within each column open digits move up in order and closed cells sink below them. Column 0 holds
// *, 4, 7: ids 3 and 6 go to rows 0 and 1, id 0 to row 2. The moves are listed column by column
// from the top, and cells that stay, such as id 1, are left out.
TEST(MatchRule, CollapseMovesOpenDigitsUpTheirColumn) {
    const auto board = MakeBoard("*2* 4*6 78*", 3);
    EXPECT_TRUE(board->CanCollapse());
    std::vector<std::pair<std::uint32_t, CellPos>> got;
    for (const auto& [cell, pos] : board->PerformCollapse()) {
        got.emplace_back(cell->Id(), pos);
    }
    const std::vector<std::pair<std::uint32_t, CellPos>> expected = {
        {3, {0, 0}}, {6, {1, 0}}, {0, {2, 0}}, {7, {1, 1}}, {4, {2, 1}}, {5, {0, 2}}, {2, {1, 2}}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(BoardExtensions::Print(*board), "4 2 6\n7 8 *\n* * *\n");
    EXPECT_EQ(BoardTests::Ids(board->Cells()), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(board->CanCollapse());
}

// A kept row stays although the match empties it. Crossing the open 3 gives a match but no removed
// row, since the 3 is still open in it.
TEST(MatchRule, RulesCanWidenOrNarrowTheMatch) {
    struct Case {
        const char* Name;
        const char* Board;
        std::function<void(BoardTests::FakeRule&)> Setup;
        MatchType Type;
        std::optional<std::vector<int>> Rows;
    };
    // (0, 0) and (0, 2) hold 5s; the second board has an open 3 between them.
    const Case cases[] = {
        {"no effect", "5*5****** 222222222", [](BoardTests::FakeRule&) {}, MatchType::Horizontal,
         std::vector<int>{0}},
        {"row kept",
         "5*5****** 222222222",
         [](BoardTests::FakeRule& r) { r.KeptRows = {0}; },
         MatchType::Horizontal,
         {}},
        {"open cell blocks", "535****** 222222222", [](BoardTests::FakeRule&) {}, MatchType::None, {}},
        {"open cell crossed",
         "535****** 222222222",
         [](BoardTests::FakeRule& r) { r.CrossableOpen = {1}; },
         MatchType::Horizontal,
         {}},
        {"match refused",
         "5*5****** 222222222",
         [](BoardTests::FakeRule& r) { r.AllowMatches = false; },
         MatchType::None,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto rule = std::make_shared<BoardTests::FakeRule>();
        c.Setup(*rule);
        const auto board = MakeBoard(c.Board, 9, std::nullopt, std::nullopt, {rule});
        const auto info = board->GetMatchInfo(CellPos{0, 0}, CellPos{0, 2});
        EXPECT_EQ(info.GetMatchType(), c.Type);
        EXPECT_EQ(info.LinesRemoved(), c.Rows);
        // The board holds the very rule object it was given and no clone of it.
        EXPECT_EQ(board->GetRule<BoardTests::FakeRule>(), rule);
    }
    auto rule = std::make_shared<BoardTests::FakeRule>();
    rule->EventTag = 7;
    const auto board = MakeBoard("55", 9, std::nullopt, std::nullopt, {rule});
    const auto events = board->PerformMatch(board->GetMatchInfo(CellPos{0, 0}, CellPos{0, 1}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<BoardTests::FakeEvent>(events[0])->Tag, 7);
    EXPECT_EQ(std::dynamic_pointer_cast<BoardTests::FakeEvent>(events[1])->Tag, 8);
}
