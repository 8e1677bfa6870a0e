#pragma once

namespace Corvane::Engine {

// Where content sits in a larger rect (a layout group's children, a basic
// text's lines): rows upper, middle, lower; columns left, center, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace Corvane::Engine
