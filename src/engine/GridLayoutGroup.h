/*
 * Holds the grid's settings and declares the layout passes that read them. Setters go through
 * SetLayoutSetting rather than writing the field directly, and a new setting needs the same route
 * as well as an entry in DescribeCopy.
 */
#pragma once

#include "engine/LayoutGroup.h"
#include "engine/LayoutSetting.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {

// Lays the children out in cells of one size, filled from a start corner
// along a start axis, optionally with a fixed column or row count.
class GridLayoutGroup : public LayoutGroup {
public:
    static void DescribeCopy(CopyDescription<GridLayoutGroup>& d);

    // The numbers matter: the remainder by 2 selects right, the quotient by 2 selects lower.
    // Reordering the corners breaks the placement code.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner v) { SetLayoutSetting(*this, _startCorner, v); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis v) { SetLayoutSetting(*this, _startAxis, v); }
    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v) { SetLayoutSetting(*this, _cellSize, v); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 v) { SetLayoutSetting(*this, _spacing, v); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint v) { SetLayoutSetting(*this, _constraint, v); }
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int v) { SetLayoutSetting(*this, _constraintCount, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 only sizes the children; axis 1 places them on both axes.
    void SetCellsAlongAxis(int axis);
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    // Read only under a fixed constraint, as columns or rows. It is used as a divisor, so it must
    // stay above 0.
    int _constraintCount = 2;
};

} // namespace Corvane::Engine
