#pragma once

// How far the board scroll buttons move the board, in layout units: a step
// of `rowsToScroll` cells, except near an end, where the board goes to the
// end instead of stopping a fraction of a row short of it.
namespace Corvane::Tallyrun::GameUi::ScrollButtonsDistance {

// All the way to the top when less than one cell would be left above.
float Up(float contentAbove, float cellViewSize, int rowsToScroll);
// To the bottom, leaving two rows, when less than three cells would be left
// below.
float Down(float contentBelow, float cellViewSize, int rowsToScroll);

} // namespace Corvane::Tallyrun::GameUi::ScrollButtonsDistance
