#pragma once

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Engine::Demo {

// Builds the demo canvas in the active scene: a phone-reference canvas with
// a header stretched along the top, a 3x3 grid of cells, a row laid out by a
// horizontal group, a card at half alpha in a canvas group, and a badge in a
// nested canvas drawn on top. Returns the canvas object.
GameObject* BuildDemoTree();

// A canvas of `count` cells in rows of a vertical group of horizontal groups,
// for timing layout and drawing of large trees.
GameObject* BuildLargeTree(int count);

} // namespace Corvane::Engine::Demo
