#pragma once

namespace Corvane::Engine {
class GameObject;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Engine::Demo {

// Builds the demo canvas in the active scene: a phone-reference canvas with
// a header stretched along the top, a 3x3 grid of cells, a row laid out by a
// horizontal group, a card at half alpha in a canvas group, and a badge in a
// nested canvas drawn on top. A tapped cell lights up white until tapped
// again. Returns the canvas object.
GameObject* BuildDemoTree();

// A canvas of `count` cells in rows of a vertical group of horizontal groups,
// for timing layout and drawing of large trees.
GameObject* BuildLargeTree(int count);

// A board of `rows` rows of nine cells, laid out by a vertical group of
// horizontal groups inside a vertical scroll rect that shows `visibleRows`
// rows at a time, for timing a scrolled board. Returns the scroll rect.
ScrollRect* BuildScrollBoard(int rows, int visibleRows);

} // namespace Corvane::Engine::Demo
