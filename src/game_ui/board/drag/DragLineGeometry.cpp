/*
 * Turns two end points into a line's angle, centre and size, and blends two such states for the
 * snap.
 */
#include "game_ui/board/drag/DragLineGeometry.h"

#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::GameUi::DragLineGeometry {

float LineAngle(Engine::Vector2 a, Engine::Vector2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / std::numbers::pi_v<float>;
}

float NormalizedAngle(float degrees) {
    // fmod keeps the sign, so -450 gives -90 and then 270.
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

float ShortTurn(float fromDegrees, float toDegrees) {
    // From 350 to 10 degrees, -340 normalises to 20, so the line turns 20 degrees forward, not 340
    // back.
    const float delta = NormalizedAngle(toDegrees - fromDegrees);
    return delta > 180.0f ? delta - 360.0f : delta;
}

LineState Between(Engine::Vector2 a, Engine::Vector2 b, float height) {
    return {NormalizedAngle(LineAngle(a, b)), (a + b) * 0.5f, {Engine::Vector2::Distance(a, b), height}};
}

LineState SnapStep(const LineState& start, const LineState& end, float t) {
    return {NormalizedAngle(start.Angle + ShortTurn(start.Angle, end.Angle) * t),
            start.Centre + (end.Centre - start.Centre) * t, start.Size + (end.Size - start.Size) * t};
}

} // namespace Corvane::Tallyrun::GameUi::DragLineGeometry
