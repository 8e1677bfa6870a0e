/*
 * Both functions work out what a full step would leave, then return either that step or a distance
 * fitted to the end.
 */
#include "game_ui/board/scroll/ScrollButtonsDistance.h"

namespace Corvane::Tallyrun::GameUi::ScrollButtonsDistance {

float Up(float contentAbove, float cellViewSize, int rowsToScroll) {
    const float step = cellViewSize * static_cast<float>(rowsToScroll);
    return contentAbove - step < cellViewSize ? contentAbove : step;
}

float Down(float contentBelow, float cellViewSize, int rowsToScroll) {
    const float step = cellViewSize * static_cast<float>(rowsToScroll);
    const float rest = contentBelow - step;
    // With cells of 60 and 5 rows, 450 below would leave 150, under 180, so the move is 330.
    return rest > 0 && rest < 3 * cellViewSize ? contentBelow - 2 * cellViewSize : step;
}

} // namespace Corvane::Tallyrun::GameUi::ScrollButtonsDistance
