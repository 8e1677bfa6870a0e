#pragma once

#include "board/model/CellPos.h"
#include "board/model/IBoardInfo.h"
#include "engine/Rect.h"

// The numbers the board scroll controller works with, in layout units. The
// cells rectangle has a border of BordersSize on every side and a gap of
// MarginBetweenCells between neighbouring cells, across and down.
namespace Corvane::Tallyrun::GameUi::BoardScrollGeometry {

inline constexpr float BordersSize = 2.0f;
inline constexpr float MarginBetweenCells = 1.0f;
inline constexpr int MinEmptyRowsAtBottom = 2;
inline constexpr int TutorialBoardHeight = 3;
// The grid texture's gap between cells, in pixels.
inline constexpr int GridSpacingPixels = 1;

// The largest side a cell gets, a tablet's: below it the width of the
// board's viewport decides (a phone's board spans its screen); above it the
// board keeps this size and stands centred, with room on either side.
inline constexpr float TabletCellViewSize = 60.0f;
// The cells across a default board, which the widest board is measured by.
inline constexpr int DefaultBoardWidth = 9;

// The width of the board's rectangle in a viewport `viewportWidth` wide: all
// of it, up to nine tablet cells with their borders and gaps. A board of
// another width (the intro tutorial's five) is as wide, with larger cells.
float BoardRectWidth(float viewportWidth);

// The side of one square cell for a board `boardWidth` cells wide. At least
// 1, so a window resized narrower than the borders and gaps still lays out.
float CellViewSize(float cellsRectWidth, int boardWidth);
// The grid texture's cell side in pixels: the cell size rounded to nearest,
// halves to even.
int GridTextureCellPixels(float cellViewSize);

// Rows that fit in a viewport: a last row less than half shown is not counted
// (10 rows' height gives 9, 10.3 gives 10, 10.6 gives 11). At least 1.
int RowsWindowSize(float viewportHeight, float cellViewSize);

struct RowTotals {
    int ModelRows = 0;    // rows of board and preview cells
    int RenderedRows = 0; // rows the cells rectangle is sized for
    friend bool operator==(const RowTotals&, const RowTotals&) = default;
};
RowTotals ComputeRowTotals(int cellsCount, int boardWidth, int rowsWindowSize, bool isTutorial);

// The height of a cells rectangle of `rows` rows, borders included.
float CellsRectHeight(float cellViewSize, int rows);
// Scrolling makes sense only when the board nearly fills the window and the
// content is taller than the viewport.
bool IsScrollEnabled(const RowTotals& totals, int rowsWindowSize, float contentHeight, float viewportHeight);

// The first row whose cells show, from the content's vertical anchored
// position and the height of the block above the cells; never below 0.
int FirstVisibleRow(float contentPosition, float topBlockHeight, float cellViewSize);

// The rectangle of a position in the cells rectangle's space (y up, its top
// edge at 0). Also answers for positions outside the board.
Engine::Rect CellRect(float cellViewSize, Gameplay::CellPos pos);
// The grid image's texture rectangle: the one-cell texture of side
// `textureSide` pixels repeats once per cell, without the trailing gap.
Engine::Rect GridUvRect(int boardWidth, int rows, int textureSide);

// Whether a position of the rendered board holds no cell for the background:
// outside the columns or the rendered rows; a pattern placeholder; past the
// last cell, where the board's pattern continues from NextPatternIdx. A board
// without a pattern is filled over every rendered row.
bool IsCellEmpty(const Gameplay::IBoardInfo& board, int renderedRows, Gameplay::CellPos pos);

} // namespace Corvane::Tallyrun::GameUi::BoardScrollGeometry
