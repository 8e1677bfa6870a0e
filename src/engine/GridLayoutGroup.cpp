/*
 * Sizes and places children in a grid of equal cells. The two Calculate methods turn the child
 * count and the constraint into the width and height the group asks for; the two Set methods then
 * go through SetCellsAlongAxis, where the horizontal pass only sizes the children and the vertical
 * pass positions them on both axes. Column and row counts are worked out afresh in the vertical
 * pass from the rect as it then is, so the size must be settled before it runs.
 */
#include "engine/GridLayoutGroup.h"

#include "engine/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Corvane::Engine {

void GridLayoutGroup::DescribeCopy(CopyDescription<GridLayoutGroup>& d) {
    d.Base<LayoutGroup>()
        .Field(&GridLayoutGroup::_startCorner)
        .Field(&GridLayoutGroup::_startAxis)
        .Field(&GridLayoutGroup::_cellSize)
        .Field(&GridLayoutGroup::_spacing)
        .Field(&GridLayoutGroup::_constraint)
        .Field(&GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns;
    int preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Taking off 0.001 keeps float error from rounding an exact quotient up: 6 children in 3
        // rows give 2 columns, 7 give 3.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a grid close to square: 7 children have a root of about 2.65, so 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each cell brings one spacing and the last one is taken back: 3 columns of 100 with spacing
    // 10 and no padding ask for 3 * 110 - 10 = 320.
    SetLayoutInputForAxis(
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // The row count depends on how many columns fit the current width, so a width changed
        // after this call leaves the height out of date.
        const float width = rectTransform()->rect().width;
        // The added spacing stands for the gap the last column does not need, and 0.001 lets an
        // exact fit count. Width 320 with cells of 100 and spacing 10 gives 330.001 / 110, so 3
        // columns; 7 children then need 3 rows.
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor(
                            (width - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) /
                            (_cellSize.x + _spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) +
                           (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and come with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        if (count > cellCountX) {
            // Whole-number division rounded up: 7 children in 3 columns make 2 full rows and 1 for
            // the remainder.
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        // Cells that take no room, or negative room, would break the division; any number of them
        // fits, so the line never wraps.
        if (_cellSize.x + _spacing.x <= 0) {
            cellCountX = INT_MAX;
        } else {
            cellCountX =
                std::max(1, static_cast<int>(std::floor(
                                (size.x - static_cast<float>(padding().horizontal()) + _spacing.x + 0.001f) /
                                (_cellSize.x + _spacing.x))));
        }
        if (_cellSize.y + _spacing.y <= 0) {
            cellCountY = INT_MAX;
        } else {
            cellCountY =
                std::max(1, static_cast<int>(std::floor(
                                (size.y - static_cast<float>(padding().vertical()) + _spacing.y + 0.001f) /
                                (_cellSize.y + _spacing.y))));
        }
    }
    // Splits the corner's number into two flags, right and lower: LowerRight is 3, giving 1 and 1,
    // and LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis;
    int actualX;
    int actualY;
    const int safeCount = count;
    const auto perOtherAxis = [count](int perMain) {
        return std::max(1,
                        static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMain))));
    };
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts no more columns than there are children, so 2 children in a grid of 5 columns are
        // aligned as a block 2 wide.
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(cellCountY, 1, perOtherAxis(cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(cellCountX, 1, perOtherAxis(cellsPerMainAxis));
    }
    const Vector2 required{
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px;
        int py;
        if (_startAxis == Axis::Horizontal) {
            // Wraps along the start axis: with 3 cells to a row, child 4 lands in column 1 of row
            // 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Mirrors within the used columns, so with 3 of them the first child goes to column 2.
            px = actualX - 1 - px;
        }
        if (cornerY == 1) {
            py = actualY - 1 - py;
        }
        SetChildAlongAxisWithSize(children[static_cast<std::size_t>(i)], 0,
                                  start.x + (_cellSize.x + _spacing.x) * static_cast<float>(px), _cellSize.x);
        SetChildAlongAxisWithSize(children[static_cast<std::size_t>(i)], 1,
                                  start.y + (_cellSize.y + _spacing.y) * static_cast<float>(py), _cellSize.y);
    }
}

} // namespace Corvane::Engine
