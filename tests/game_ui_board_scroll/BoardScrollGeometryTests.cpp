/*
 * Pins the board's scroll arithmetic to worked numbers, with no scene or view behind it. The
 * geometry tests go from a viewport width to the board's width and cell side, then to row counts,
 * cell rectangles and the first visible row. Two boards from the ScrollBoard helper serve the test
 * for empty cells, and the last test covers the step of the up and down buttons.
 */
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/board/scroll/ScrollButtonsDistance.h"
#include "game_ui_board_scroll/ScrollBoards.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::GameUi {
namespace {

namespace Geometry = BoardScrollGeometry;
using Gameplay::CellPos;

TEST(BoardScrollGeometry, CellSideAndGridTexture) {
    // The side is what the borders and gaps leave: 320 - 4 for the borders - 8 for the gaps is
    // 308, and 308 / 9 is 34.222.
    const float side = Geometry::CellViewSize(320, 9);
    EXPECT_NEAR(side, 34.222f, 1e-3);
    EXPECT_EQ(Geometry::GridTextureCellPixels(side) + Geometry::GridSpacingPixels, 35);
    // A side halfway between two whole pixels goes to the even one, so 34.5 gives 34 while 35.5
    // gives 36.
    EXPECT_EQ(Geometry::GridTextureCellPixels(34.5f), 34);
    EXPECT_EQ(Geometry::GridTextureCellPixels(35.5f), 36);
    // Narrower than the borders and gaps: still a usable side.
    EXPECT_EQ(Geometry::CellViewSize(10, 9), 1);
}

// The board spans its viewport until nine cells reach a tablet's size; a
// five-wide board is as wide, with larger cells.
TEST(BoardScrollGeometry, TheBoardSpansItsViewportUpToNineTabletCells) {
    // With nine cells the board stops growing at 552: 9 * 60 + 12 for borders and gaps. Five cells
    // lose 8 instead, so (552 - 8) / 5 gives 108.8.
    const struct {
        float viewport;
        int boardWidth;
        float board;
        float cell;
    } cases[] = {{375, 9, 375, 40.333f}, {500, 9, 500, 54.222f}, {552, 9, 552, 60},
                 {768, 9, 552, 60},      {1024, 9, 552, 60},     {768, 5, 552, 108.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport << " " << c.boardWidth);
        const float board = Geometry::BoardRectWidth(c.viewport);
        EXPECT_FLOAT_EQ(board, c.board);
        EXPECT_NEAR(Geometry::CellViewSize(board, c.boardWidth), c.cell, 1e-3);
    }
}

TEST(BoardScrollGeometry, RowsWindowDropsALastRowLessThanHalfShown) {
    // Heights are given in cell sides. A whole number of them also loses its last row, so 10 gives
    // 9, and even 0.2 of a row keeps one row in the window.
    const struct {
        float rows;
        int expected;
    } cases[] = {{10, 9}, {10.3f, 10}, {10.6f, 11}, {0.2f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(Geometry::RowsWindowSize(c.rows * 34, 34), c.expected);
    }
}

TEST(BoardScrollGeometry, RowTotalsAndScrollEnabling) {
    // With nine cells to a row, 12 cells make 2 rows and 200 make 23. The second total is the
    // rendered one: 14 to fill the window, 23 + 2, or 3 in a tutorial.
    const struct {
        const char* name;
        int cells;
        bool tutorial;
        Geometry::RowTotals expected;
        bool scrolls;
    } cases[] = {
        {"a short board fills the window and does not scroll", 12, false, {2, 14}, false},
        {"a long board gets two empty rows below", 200, false, {23, 25}, true},
        {"a tutorial always renders three rows", 200, true, {23, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Geometry::RowTotals totals = Geometry::ComputeRowTotals(c.cells, 9, 14, c.tutorial);
        EXPECT_EQ(totals, c.expected);
        const float content = Geometry::CellsRectHeight(30, totals.RenderedRows);
        EXPECT_EQ(Geometry::IsScrollEnabled(totals, 14, content, 14 * 30), c.scrolls);
    }
}

TEST(BoardScrollGeometry, FirstVisibleRowCountsTheBorderAndGaps) {
    const float side = 34;
    // Row 250's top edge, with a top block of 40 above the cells.
    const float row250 = 40 + Geometry::BordersSize + 250 * (side + 1);
    // One unit short of the row's top edge still counts as the row before. A position inside the
    // top block gives row 0, not a negative row.
    EXPECT_EQ(Geometry::FirstVisibleRow(row250, 40, side), 250);
    EXPECT_EQ(Geometry::FirstVisibleRow(row250 - 1, 40, side), 249);
    EXPECT_EQ(Geometry::FirstVisibleRow(0, 40, side), 0);
    // The rectangles agree: row 250 starts where the content was moved to.
    EXPECT_FLOAT_EQ(-Geometry::CellRect(side, {250, 0}).yMax(), row250 - 40);
}

TEST(BoardScrollGeometry, CellRectanglesAndGridUvs) {
    // Rows go down the negative y axis and the rectangle is named by its lower edge. For {2, 3}
    // with side 10, x is 2 + 3 * 11 = 35 and y is -(2 + 2 * 11 + 10) = -34.
    EXPECT_EQ(Geometry::CellRect(10, {0, 0}), Engine::Rect(2, -12, 10, 10));
    EXPECT_EQ(Geometry::CellRect(10, {2, 3}), Engine::Rect(35, -34, 10, 10));
    EXPECT_EQ(Geometry::CellRect(10, {-1, -1}), Engine::Rect(-9, -1, 10, 10));
    // The grid stops one texture pixel early on both axes, a 35th of a cell, because no gap
    // follows the last column or row.
    EXPECT_EQ(Geometry::GridUvRect(9, 25, 35), Engine::Rect(0, 0, 9 - 1.0f / 35, 25 - 1.0f / 35));
}

TEST(BoardScrollGeometry, EmptyCellsFollowThePatternPastTheLastCell) {
    // Three wide, four cells, pattern 1 0 1 1 continuing at index 2.
    const auto patterned = Testing::ScrollBoard(3, 4, Gameplay::BitArray{true, false, true, true}, 2, 1);
    const struct {
        CellPos pos;
        bool empty;
    } cases[] = {
        {{0, -1}, true}, {{0, 3}, true},  {{-1, 0}, true}, {{6, 0}, true}, // outside the rendered board
        {{0, 0}, false}, {{0, 1}, true},                                   // a cell, a placeholder
        {{1, 0}, false},                                                   // the last cell
        {{1, 1}, false}, {{1, 2}, false}, {{2, 0}, false}, {{2, 1}, true}, // past it: pattern bits 2, 3, 0, 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos.ToString());
        EXPECT_EQ(Geometry::IsCellEmpty(*patterned, 6, c.pos), c.empty);
    }
    // Without a pattern, positions past the last cell are not empty. Emptiness then starts at the
    // end of the six rendered rows.
    const auto plain = Testing::ScrollBoard(3, 4);
    EXPECT_FALSE(Geometry::IsCellEmpty(*plain, 6, {5, 2}));
    EXPECT_TRUE(Geometry::IsCellEmpty(*plain, 6, {6, 2}));
}

TEST(ScrollButtonsDistance, StepsAndTheEnds) {
    const float side = 30;
    // Going up, 6.5 rows are covered in one go, while 7.5 rows give a plain step of six. Going
    // down, 7 rows give 5, two less, and 9.5 rows give the full six.
    EXPECT_FLOAT_EQ(ScrollButtonsDistance::Up(6.5f * side, side, 6), 6.5f * side);
    EXPECT_FLOAT_EQ(ScrollButtonsDistance::Up(7.5f * side, side, 6), 6 * side);
    EXPECT_FLOAT_EQ(ScrollButtonsDistance::Down(7 * side, side, 6), 5 * side);
    EXPECT_FLOAT_EQ(ScrollButtonsDistance::Down(9.5f * side, side, 6), 6 * side);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
