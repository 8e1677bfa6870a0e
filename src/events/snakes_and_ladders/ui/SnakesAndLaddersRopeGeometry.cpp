/*
 * Computes the box between two cells of the board and the length and tilt of the rope on its
 * diagonal.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRopeGeometry.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SnakesAndLaddersRopeGeometry SnakesAndLaddersRopeGeometry::Of(Engine::Vector2 posFrom, Engine::Vector2 posTo,
                                                              Engine::Vector2 size, float floor, float c) {
    const float fromX = posFrom.x + size.x / 2;
    const float toX = posTo.x + size.x / 2;
    const float bottom = posFrom.y + floor + 3.5f * c;
    const float top = posTo.y + size.y - 3 * c;
    // Equal x counts as leaning left: the box is then 1.75c + 0.25c = 2c wide, so the rope still
    // tilts slightly.
    const bool leansRight = toX > fromX;
    const float left = leansRight ? fromX - 2 * c : toX - 1.75f * c;
    const float right = leansRight ? toX + 0.5f * c : fromX + 0.25f * c;

    SnakesAndLaddersRopeGeometry rope;
    rope.Height = top - bottom;
    rope.Width = right - left;
    rope.Length = std::sqrt(rope.Height * rope.Height + rope.Width * rope.Width);
    // The angle from the vertical, in degrees. Height 40 and width 30 give length 50 and
    // acos(0.8), about 36.9; a rope leaning right gets -36.9. A zero length skips the division.
    const float theta = rope.Length > 0 ? std::acos(rope.Height / rope.Length) * 57.29578f : 0.0f;
    rope.Rotation = leansRight ? -theta : theta;
    rope.Centre = {left + rope.Width / 2, bottom + rope.Height / 2};
    return rope;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
