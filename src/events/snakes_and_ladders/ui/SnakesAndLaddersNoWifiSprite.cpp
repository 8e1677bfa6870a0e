#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoWifiSprite.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Shapes by signed distance (negative inside) in a 64 × 64 design square
// with y up and the arcs' centre low in the middle.
constexpr float CentreX = 32;
constexpr float CentreY = 12;
constexpr float Stroke = 3.5f;

float Arc(float x, float y, float radius) {
    const float dx = x - CentreX;
    const float dy = y - CentreY;
    // The arcs open upwards, 45° either side of straight up.
    const float angle = std::atan2(dy, dx);
    constexpr float From = std::numbers::pi_v<float> / 4;
    constexpr float To = 3 * std::numbers::pi_v<float> / 4;
    if (angle >= From && angle <= To) {
        return std::abs(std::hypot(dx, dy) - radius) - Stroke;
    }
    // Past an end: the distance to the nearer rounded end (the gap's middle
    // is straight down).
    const float end = angle > -std::numbers::pi_v<float> / 2 && angle < From ? From : To;
    const float ex = CentreX + radius * std::cos(end);
    const float ey = CentreY + radius * std::sin(end);
    return std::hypot(x - ex, y - ey) - Stroke;
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float vx = bx - ax;
    const float vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * vx), y - (ay + t * vy)) - r;
}

float NoWifi(float x, float y) {
    float d = std::hypot(x - CentreX, y - CentreY) - 5;
    for (const float radius : {16.0f, 28.0f, 40.0f}) {
        d = std::min(d, Arc(x, y, radius));
    }
    return std::min(d, Segment(x, y, 10, 58, 54, 6, Stroke));
}

} // namespace

std::shared_ptr<Engine::Sprite> DrawNoWifiSprite(int size) {
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    const float scale = 64.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d =
                NoWifi((static_cast<float>(x) + 0.5f) * scale, (static_cast<float>(y) + 0.5f) * scale);
            const float coverage = std::clamp(0.5f - d / scale, 0.0f, 1.0f);
            texture->SetPixel(x, y, Engine::Color(1, 1, 1, coverage));
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)});
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
