/*
 * Holds the board's layout arithmetic as free functions without state of their own. The results
 * feed one another: board width gives the cell side, the side gives the rows window, and the
 * window and cell count give the row totals and height.
 */
#include "game_ui/board/scroll/BoardScrollGeometry.h"

#include "board/model/Utils.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::GameUi::BoardScrollGeometry {

// Narrower viewports are filled completely; wider ones stop at a default board of tablet-sized
// cells.
float BoardRectWidth(float viewportWidth) {
    constexpr float widest = static_cast<float>(DefaultBoardWidth) * TabletCellViewSize +
                             static_cast<float>(DefaultBoardWidth - 1) * MarginBetweenCells + 2 * BordersSize;
    return std::min(viewportWidth, widest);
}

// Takes borders and gaps off the width and shares out the rest. `boardWidth` must not be zero. The
// minimum of 1 keeps the later division by the side sound.
float CellViewSize(float cellsRectWidth, int boardWidth) {
    const float side =
        (cellsRectWidth - 2 * BordersSize - static_cast<float>(boardWidth - 1) * MarginBetweenCells) /
        static_cast<float>(boardWidth);
    return std::max(side, 1.0f);
}

int GridTextureCellPixels(float cellViewSize) {
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(cellViewSize));
}

int RowsWindowSize(float viewportHeight, float cellViewSize) {
    float rows = viewportHeight / cellViewSize;
    if (rows - std::floor(rows) < 0.5f) {
        rows -= 1;
    }
    return std::max(static_cast<int>(std::ceil(rows)), 1);
}

// At least fills the window, keeps empty rows below the cells, and is no shorter than it is wide.
RowTotals ComputeRowTotals(int cellsCount, int boardWidth, int rowsWindowSize, bool isTutorial) {
    RowTotals totals;
    totals.ModelRows = Gameplay::Utils::CalculateHeight(cellsCount, boardWidth);
    totals.RenderedRows = std::max({rowsWindowSize, totals.ModelRows + MinEmptyRowsAtBottom, boardWidth});
    if (isTutorial) {
        totals.RenderedRows = TutorialBoardHeight;
    }
    return totals;
}

float CellsRectHeight(float cellViewSize, int rows) {
    return cellViewSize * static_cast<float>(rows) + 2 * BordersSize +
           static_cast<float>(rows - 1) * MarginBetweenCells;
}

bool IsScrollEnabled(const RowTotals& totals, int rowsWindowSize, float contentHeight, float viewportHeight) {
    return totals.ModelRows + 2 >= rowsWindowSize && contentHeight > viewportHeight;
}

// With a step of 50, 120 units past the border is row 2. Negative values, while the top block
// still shows, become row 0.
int FirstVisibleRow(float contentPosition, float topBlockHeight, float cellViewSize) {
    // A row is a cell and one gap, below the border.
    const float rows = (contentPosition - topBlockHeight - BordersSize) / (cellViewSize + MarginBetweenCells);
    return std::max(static_cast<int>(std::floor(rows)), 0);
}

// y is negative because rows run downwards from the top edge; it marks the cell's lower side.
Engine::Rect CellRect(float cellViewSize, Gameplay::CellPos pos) {
    const float step = cellViewSize + MarginBetweenCells;
    const float top = BordersSize + static_cast<float>(pos.Row) * step;
    return {BordersSize + static_cast<float>(pos.Col) * step, -(top + cellViewSize), cellViewSize,
            cellViewSize};
}

// The texture repeats once per cell, less one texel at the far edges: 9 columns at 64 pixels give
// 8.984.
Engine::Rect GridUvRect(int boardWidth, int rows, int textureSide) {
    const float gap = 1.0f / static_cast<float>(textureSide);
    return {0, 0, static_cast<float>(boardWidth) - gap, static_cast<float>(rows) - gap};
}

bool IsCellEmpty(const Gameplay::IBoardInfo& board, int renderedRows, Gameplay::CellPos pos) {
    const int width = board.Width();
    if (pos.Col < 0 || pos.Col >= width || pos.Row < 0 || pos.Row >= renderedRows) {
        return true;
    }
    const auto& pattern = board.Pattern();
    if (!pattern || pattern->empty()) {
        return false;
    }
    const auto& cells = board.Cells();
    const int index = pos.Col + pos.Row * width;
    if (index < static_cast<int>(cells.size())) {
        return cells[static_cast<std::size_t>(index)]->IsPattern();
    }
    // Past the last cell the pattern carries on and wraps. With length 4, next index 3 and 20
    // cells, cell 22 reads bit (3 + 2) % 4 = 1; a set bit means not empty.
    const int length = static_cast<int>(pattern->size());
    const int bit = (board.NextPatternIdx() + (index - static_cast<int>(cells.size()))) % length;
    return !(*pattern)[static_cast<std::size_t>(bit)];
}

} // namespace Corvane::Tallyrun::GameUi::BoardScrollGeometry
