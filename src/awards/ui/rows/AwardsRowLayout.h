#pragma once

namespace Corvane::Awards::UI {

// Values the row and message templates are built with.
namespace AwardsRowLayout {
inline constexpr float CupRowHeight = 148;
inline constexpr float TrophyRowHeight = 164;
inline constexpr float CellGap = 8;
inline constexpr float RowMarginPhone = 16;
inline constexpr float RowMarginTablet = 24;
inline constexpr float ProgressBarMinimum = 6;

// The width of each of `countInRow` cells side by side in `maxWidth`
// between the two margins, `space` apart.
constexpr float CellWidth(float maxWidth, float paddingLeft, float paddingRight, float space,
                          int countInRow) {
    return (maxWidth - paddingLeft - paddingRight - space * static_cast<float>(countInRow - 1)) /
           static_cast<float>(countInRow);
}
// The left edge of cell `index` of that width.
constexpr float CellX(float paddingLeft, float space, float cellWidth, int index) {
    return paddingLeft + (space + cellWidth) * static_cast<float>(index);
}
} // namespace AwardsRowLayout

} // namespace Corvane::Awards::UI
