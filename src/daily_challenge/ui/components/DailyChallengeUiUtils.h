#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

#include <array>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUiUtils {

// A rectangle's lower-left and upper-right corners on the screen, in
// viewport coordinates (0 .. 1).
std::array<Engine::Vector2, 2> ViewportCorners(const Engine::RectTransform& rect);

// A rectangle's lower-left and upper-right corners in viewport coordinates
// (0 .. 1), mirrored (x → 1 − x) for a right-to-left language.
std::array<Engine::Vector2, 2> MirrorCorners(std::array<Engine::Vector2, 2> corners, bool isArabic);

struct RectByCorners {
    Engine::Vector2 AnchoredPosition;
    Engine::Vector2 SizeDelta;
};
// A centre-anchored rectangle of a canvas `rootSize` big that lies exactly
// over the corners; the size is positive whichever way the corners run.
RectByCorners SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2 rootSize);

// The gradient ellipse inscribed in `rect`: `pointsCount` / 2 vertical
// columns of an upper and a lower vertex each, cut flat at `verticalMaximum`
// of the height, shaded from `bottom` at the rectangle's bottom to `top` at
// its top (by each vertex's height before the cut). Empty when `pointsCount`
// is not a multiple of 4: the graphic keeps its own quad.
struct CircleMesh {
    struct Vertex {
        Engine::Vector2 Position;
        Engine::Color Color;
    };
    std::vector<Vertex> Vertices;          // upper, lower, per column
    std::vector<std::array<int, 4>> Quads; // previous upper, previous lower, lower, upper
};
CircleMesh BuildCircleMesh(const Engine::Rect& rect, int pointsCount, float verticalMaximum,
                           Engine::Color top, Engine::Color bottom);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUiUtils
