#pragma once

#include "engine/Vector2.h"

// The straight rope between a mover's from-cell and the top of its to-cell,
// in the blocks' coordinates: a box from the from-cell's floor to just under
// the to-cell's top, with margins by the side it leans to, and the rope
// along its diagonal. θ = acos(b / L), defined also for a rope straight up.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersRopeGeometry {
    // The blocks' anchored positions of the two cells, the block width and
    // line height, the floor height and the board's scale.
    static SnakesAndLaddersRopeGeometry Of(Engine::Vector2 posFrom, Engine::Vector2 posTo,
                                           Engine::Vector2 size, float floor, float coefficient);

    Engine::Vector2 Centre;
    float Height = 0; // b: the box's height
    float Width = 0;  // c: the box's width
    float Length = 0; // L: the rope's length
    // Degrees about z: negative (clockwise) for a rope leaning right.
    float Rotation = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
