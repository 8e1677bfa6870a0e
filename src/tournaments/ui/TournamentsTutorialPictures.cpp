#include "tournaments/ui/TournamentsTutorialPictures.h"

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures {

namespace {

constexpr int Size = 128;
constexpr float Outline = 5;
const Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
const Engine::Color Edge = Engine::Color::FromBytes(0xB0, 0x7A, 0x00);

// A shape is a signed distance in pixels (negative inside), with y down.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float r = 0) {
    const float qx = std::fabs(x - cx) - hw + r;
    const float qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A five-pointed star, one point up, of outer radius `r`; `inner` is the
// inner corners' radius over `r`'s cut of the points.
float Star(float x, float y, float cx, float cy, float r, float inner) {
    const float k1x = 0.809016994f;
    const float k1y = -0.587785252f;
    float px = std::fabs(x - cx);
    float py = cy - y; // up is positive
    float d = std::max(k1x * px + k1y * py, 0.0f);
    px -= 2 * d * k1x;
    py -= 2 * d * k1y;
    d = std::max(-k1x * px + k1y * py, 0.0f);
    px -= 2 * d * -k1x;
    py -= 2 * d * k1y;
    px = std::fabs(px);
    py -= r;
    const float bax = inner * -k1y;
    const float bay = inner * k1x - 1;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0f, r);
    const float dx = px - bax * h;
    const float dy = py - bay * h;
    const float side = py * bax - px * bay;
    return std::hypot(dx, dy) * (side < 0 ? -1.0f : 1.0f);
}

// Each shape outlined in the edge colour and filled gold, painted in order
// over a clear ground.
std::shared_ptr<Engine::Sprite> Paint(const std::vector<Shape>& shapes) {
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(Size * Size), Engine::Color(0, 0, 0, 0));
    const auto over = [](Engine::Color& below, Engine::Color colour, float coverage) {
        const float a = coverage + below.a * (1 - coverage);
        if (a <= 0) {
            return;
        }
        const auto mix = [&](float top, float bottom) {
            return (top * coverage + bottom * below.a * (1 - coverage)) / a;
        };
        below = Engine::Color(mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b), a);
    };
    for (const Shape& shape : shapes) {
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const float d = shape(x + 0.5f, y + 0.5f);
                Engine::Color& pixel = pixels[static_cast<std::size_t>(y * Size + x)];
                over(pixel, Edge, std::clamp(0.5f - d, 0.0f, 1.0f));
                over(pixel, Gold, std::clamp(0.5f - (d + Outline), 0.0f, 1.0f));
            }
        }
    }
    // The texture's first row is the picture's bottom.
    std::vector<Engine::Color> rows(pixels.size());
    for (int y = 0; y < Size; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * Size), Size,
                    rows.begin() + static_cast<std::ptrdiff_t>((Size - 1 - y) * Size));
    }
    auto texture = Engine::Texture2D::Create(Size, Size, Engine::TextureFormat::RGBA32, 1, false);
    texture->SetPixels(rows);
    texture->Apply();
    return Engine::Sprite::Create(std::move(texture), {0, 0, Size, Size});
}

} // namespace

std::shared_ptr<Engine::Sprite> Stars() {
    return Paint({
        [](float x, float y) { return Star(x, y, 30, 78, 27, 0.45f); },
        [](float x, float y) { return Star(x, y, 98, 78, 27, 0.45f); },
        [](float x, float y) { return Star(x, y, 64, 58, 40, 0.45f); },
    });
}

std::shared_ptr<Engine::Sprite> Cup() {
    return Paint({
        [](float x, float y) { return Box(x, y, 64, 112, 34, 10, 4); },
        [](float x, float y) {
            const float bowl = std::max(Circle(x, y, 64, 30, 40), 16 - y);
            const float left = std::max(std::fabs(Circle(x, y, 28, 42, 17)) - 5, x - 34);
            const float right = std::max(std::fabs(Circle(x, y, 100, 42, 17)) - 5, 94 - x);
            const float stem = Box(x, y, 64, 84, 9, 20);
            return std::min({bowl, left, right, stem});
        },
    });
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures
