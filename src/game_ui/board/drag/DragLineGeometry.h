#pragma once

#include "engine/Vector2.h"

// Where the drag line lies: a rectangle centred between its two ends,
// turned by the angle of the vector from the first end to the second.
namespace Corvane::Tallyrun::GameUi::DragLineGeometry {

struct LineState {
    float Angle = 0; // degrees, 0 to 360
    Engine::Vector2 Centre;
    Engine::Vector2 Size;
};

// The angle of the vector from `a` to `b`, in degrees from -180 to 180.
float LineAngle(Engine::Vector2 a, Engine::Vector2 b);
// `degrees` brought into 0 to 360.
float NormalizedAngle(float degrees);
// The turn from one angle to another the short way round, -180 to 180.
float ShortTurn(float fromDegrees, float toDegrees);
// The line from `a` to `b`, `height` thick.
LineState Between(Engine::Vector2 a, Engine::Vector2 b, float height);
// The snap at progress `t` (0 to 1): the angle turns the short way from
// `start` to `end`, centre and size move linearly.
LineState SnapStep(const LineState& start, const LineState& end, float t);

} // namespace Corvane::Tallyrun::GameUi::DragLineGeometry
