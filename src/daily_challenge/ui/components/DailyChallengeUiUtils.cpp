/*
 * Turns rectangles into viewport corners and back into a centre-anchored position and size, and
 * builds the vertices and quads of a gradient ellipse. The corner functions chain: what
 * ViewportCorners measures can go through MirrorCorners and then into SetRectByCorners. They share
 * no state, and BuildCircleMesh stands apart from them.
 */
#include "daily_challenge/ui/components/DailyChallengeUiUtils.h"

#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUiUtils {

std::array<Engine::Vector2, 2> ViewportCorners(const Engine::RectTransform& rect) {
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    const auto corners = rect.GetWorldCorners();
    // Without a main camera the world corners are read as screen pixels: (540, 960) on a 1080 x
    // 1920 screen gives (0.5, 0.5). The lower bound of 1 keeps a zero screen size from dividing by
    // zero.
    const auto toViewport = [](Engine::Vector3 p) {
        if (const Engine::Camera* camera = Engine::Camera::main()) {
            const Engine::Vector3 v = camera->WorldToViewportPoint(p);
            return Engine::Vector2{v.x, v.y};
        }
        const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
        const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
        return Engine::Vector2{p.x / w, p.y / h};
    };
    return {toViewport(corners[0]), toViewport(corners[2])};
}

// Corners keep their slots, so x values 0.2 and 0.5 become 0.8 and 0.5 and the first corner is
// then the right-hand one. SetRectByCorners allows for that order.
std::array<Engine::Vector2, 2> MirrorCorners(std::array<Engine::Vector2, 2> corners, bool isArabic) {
    if (isArabic) {
        for (Engine::Vector2& corner : corners) {
            corner.x = 1 - corner.x;
        }
    }
    return corners;
}

RectByCorners SetRectByCorners(const std::array<Engine::Vector2, 2>& corners, Engine::Vector2 rootSize) {
    const float w = rootSize.x;
    const float h = rootSize.y;
    const Engine::Vector2 a = corners[0];
    const Engine::Vector2 b = corners[1];
    // The midpoint is measured from the root's centre. Corners (0.2, 0.5) and (0.5, 0.75) in a
    // 1000 x 2000 root give position (-150, 250) and size 300 x 500.
    return {{w * (a.x + b.x) / 2 - w / 2, h * (a.y + b.y) / 2 - h / 2},
            {std::fabs(w * (b.x - a.x)), std::fabs(h * (b.y - a.y))}};
}

CircleMesh BuildCircleMesh(const Engine::Rect& rect, int pointsCount, float verticalMaximum,
                           Engine::Color top, Engine::Color bottom) {
    CircleMesh mesh;
    if (pointsCount <= 0 || pointsCount % 4 != 0) {
        return mesh;
    }
    const float a = rect.width / 2;
    const float b = rect.height / 2;
    const float cx = rect.x + a;
    const float cy = rect.y + b;
    const float limit = rect.y + verticalMaximum * rect.height;
    // A flat rectangle has no height to shade over: its colours start at the bottom one.
    const auto colourAt = [&](float y) {
        const float f = rect.height != 0 ? std::clamp((y - rect.y) / rect.height, 0.0f, 1.0f) : 0.0f;
        return bottom + (top - bottom) * f;
    };
    const int columns = pointsCount / 2;
    for (int k = 0; k < columns; ++k) {
        const double theta = k * 2 * std::numbers::pi / pointsCount;
        // Corrects the angle so that the point seen from the centre lies at theta even when the
        // ellipse is not a circle; with a equal to b, phi is theta. With 72 points the columns are
        // 5 degrees apart and column 18 falls exactly on the top and bottom.
        const double phi = std::atan2(a * std::sin(theta), b * std::cos(theta));
        const float x = cx + a * static_cast<float>(std::cos(phi));
        const float up = cy + b * static_cast<float>(std::sin(phi));
        const float down = cy - b * static_cast<float>(std::sin(phi));
        // Only the position is cut. In a rectangle 100 high from 0 with a maximum of 0.75, a
        // vertex at 90 moves to 75 but keeps the colour of 90.
        mesh.Vertices.push_back({{x, std::min(up, limit)}, colourAt(up)});
        mesh.Vertices.push_back({{x, std::min(down, limit)}, colourAt(down)});
        if (k > 0) {
            // Column k owns vertices 2k (upper) and 2k + 1 (lower), so column 1 adds the quad 0,
            // 1, 3, 2.
            const int upper = 2 * k;
            mesh.Quads.push_back({upper - 2, upper - 1, upper + 1, upper});
        }
    }
    return mesh;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeUiUtils
