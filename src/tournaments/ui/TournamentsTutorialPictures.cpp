/*
 * Draws the tutorial's pictures from distance functions instead of loading them. Each public
 * function asks Shared for its slot, and on the first request its lambda describes the picture as
 * shapes, which Paint or PaintLayers turns into a sprite. Shapes return the distance to their
 * border, so they can be joined with min, cut with max and given smooth edges and outlines from
 * one number. The finished sprites live in the runtime's PaintedPictures.
 */
#include "tournaments/ui/TournamentsTutorialPictures.h"

#include "core/runtime/Runtime.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures {

namespace {

// The shapes below use coordinates written for this size; changing it alone would not scale them.
constexpr int Size = 128;
constexpr float Outline = 5;
const Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
const Engine::Color Edge = Engine::Color::FromBytes(0xB0, 0x7A, 0x00);

// A shape is a signed distance in pixels (negative inside), with y down.
using Shape = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// hw and hh are half the width and height, and the corner radius r is taken from within them. At
// its centre, CupBase gives max(-30, -6) - 4 = -10, the distance to its nearest side.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r = 0) {
    const float qx = std::fabs(x - cx) - hw + r;
    const float qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A five-pointed star, one point up, of outer radius `r`; `inner` is the
// inner corners' radius over `r`'s cut of the points.
float Star(float x, float y, float cx, float cy, float r, float inner) {
    // The cosine and negated sine of 36 degrees. Taking |x| and then mirroring across two axes
    // folds all the points of the star onto one, so a single edge has to be measured.
    const float k1x = 0.809016994f;
    const float k1y = -0.587785252f;
    float px = std::fabs(x - cx);
    float py = cy - y; // up is positive
    // The clamp to 0 mirrors only points on the far side of the axis and leaves the others in
    // place.
    float d = std::max(k1x * px + k1y * py, 0.0f);
    px -= 2 * d * k1x;
    py -= 2 * d * k1y;
    d = std::max(-k1x * px + k1y * py, 0.0f);
    px -= 2 * d * -k1x;
    py -= 2 * d * k1y;
    px = std::fabs(px);
    // Moves the tip to the origin, from where the edge runs down to the inner corner.
    py -= r;
    // The direction of that edge, scaled so that h = r ends at the inner corner, at a radius of
    // inner * r: 0.45 * 40 = 18 for the large star.
    const float bax = inner * -k1y;
    const float bay = inner * k1x - 1;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0f, r);
    const float dx = px - bax * h;
    const float dy = py - bay * h;
    // Tells which side of the edge the point lies on; it is negative towards the star's centre,
    // which gives the distance its sign.
    const float side = py * bax - px * bay;
    return std::hypot(dx, dy) * (side < 0 ? -1.0f : 1.0f);
}

// The distance to the segment from (ax, ay) to (bx, by), less `r`.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax;
    const float py = y - ay;
    const float dx = bx - ax;
    const float dy = by - ay;
    // The clamp keeps the nearest point on the segment and so rounds both ends. The two end points
    // must differ, or the division is by zero.
    const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * h, py - dy * h) - r;
}

// A shape filled in `fill` inside an outline of `edge`, `outline` wide.
struct Layer {
    Shape Distance;
    Engine::Color Fill;
    Engine::Color Edge;
    // At 0 the edge and the fill cover the same pixels; the layers here that use it pass one
    // colour for both.
    float Outline = 0;
};

// The layers painted in order over a clear ground.
std::shared_ptr<Engine::Sprite> PaintLayers(const std::vector<Layer>& layers) {
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(Size * Size), Engine::Color(0, 0, 0, 0));
    const auto over = [](Engine::Color& below, Engine::Color colour, float coverage) {
        // Blends colours that are not premultiplied, so the lower one is weighted by its own
        // alpha. A coverage of 0.25 over an opaque pixel gives a quarter of the new colour and
        // three quarters of the old.
        const float a = coverage + below.a * (1 - coverage);
        // Nothing above and nothing below: the pixel stays clear, and mix is spared a division by
        // zero.
        if (a <= 0) {
            return;
        }
        const auto mix = [&](float top, float bottom) {
            return (top * coverage + bottom * below.a * (1 - coverage)) / a;
        };
        below = Engine::Color(mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b), a);
    };
    for (const Layer& layer : layers) {
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const float d = layer.Distance(x + 0.5f, y + 0.5f);
                Engine::Color& pixel = pixels[static_cast<std::size_t>(y * Size + x)];
                // The edge colour goes over the whole shape first and the fill then covers all but
                // the rim, so the order matters. With an outline of 5 the fill is half covering at
                // d = -5 and complete from -5.5 inwards.
                over(pixel, layer.Edge, std::clamp(0.5f - d, 0.0f, 1.0f));
                over(pixel, layer.Fill, std::clamp(0.5f - (d + layer.Outline), 0.0f, 1.0f));
            }
        }
    }
    // The texture's first row is the picture's bottom.
    std::vector<Engine::Color> rows(pixels.size());
    // Shapes count y downwards, so row 0 is copied to row 127.
    for (int y = 0; y < Size; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * Size), Size,
                    rows.begin() + static_cast<std::ptrdiff_t>((Size - 1 - y) * Size));
    }
    auto texture = Engine::Texture2D::Create(Size, Size, Engine::TextureFormat::RGBA32, 1, false);
    texture->SetPixels(rows);
    texture->Apply();
    return Engine::Sprite::Create(std::move(texture), {0, 0, Size, Size});
}

// Each shape outlined in the edge colour and filled gold.
std::shared_ptr<Engine::Sprite> Paint(const std::vector<Shape>& shapes, Engine::Color fill = Gold,
                                      Engine::Color edge = Edge) {
    std::vector<Layer> layers;
    // Every shape becomes a layer with its own outline, and a later one covers the earlier ones
    // where they overlap.
    for (const Shape& shape : shapes) {
        layers.push_back({shape, fill, edge, Outline});
    }
    return PaintLayers(layers);
}

// min joins the parts into one shape, so the outline runs around the whole and not between them.
// max cuts: the bowl ends at y = 16, and each handle is a ring from radius 12 to 22 with the side
// towards the bowl removed.
float CupShape(float x, float y) {
    const float bowl = std::max(Circle(x, y, 64, 30, 40), 16 - y);
    const float left = std::max(std::fabs(Circle(x, y, 28, 42, 17)) - 5, x - 34);
    const float right = std::max(std::fabs(Circle(x, y, 100, 42, 17)) - 5, 94 - x);
    const float stem = Box(x, y, 64, 84, 9, 20);
    return std::min({bowl, left, right, stem});
}

// Kept apart from CupShape so that the base has an outline of its own; it is painted first,
// beneath the cup.
float CupBase(float x, float y) {
    return Box(x, y, 64, 112, 34, 10, 4);
}

// The values index the array of sprites. Count sizes it and must stay last, and each picture needs
// a value of its own.
enum class Picture { Stars, Cup, GreyCup, Sparkle, Medal, AvatarFigure, Count };

// Each picture painted once per runtime and shared: the templates built at
// start-up ask for the same few many times, and nothing draws into them.
struct PaintedPictures {
    std::mutex Lock;
    std::array<std::shared_ptr<Engine::Sprite>, static_cast<std::size_t>(Picture::Count)> Sprites;
};

// Calls paint only while the slot is empty, holding the lock throughout. paint must not call
// Shared itself, since std::mutex can't be locked twice by one thread.
template <typename Paint> std::shared_ptr<Engine::Sprite> Shared(Picture which, Paint&& paint) {
    auto& painted = Core::Runtime::Current().GetOrCreate<PaintedPictures>();
    const std::lock_guard lock(painted.Lock);
    std::shared_ptr<Engine::Sprite>& sprite = painted.Sprites[static_cast<std::size_t>(which)];
    if (!sprite) {
        sprite = paint();
    }
    return sprite;
}

} // namespace

// The large star comes last, so it lies over the inner points of the two small ones.
std::shared_ptr<Engine::Sprite> Stars() {
    return Shared(Picture::Stars, [] {
        return Paint({
            [](float x, float y) { return Star(x, y, 30, 78, 27, 0.45f); },
            [](float x, float y) { return Star(x, y, 98, 78, 27, 0.45f); },
            [](float x, float y) { return Star(x, y, 64, 58, 40, 0.45f); },
        });
    });
}

std::shared_ptr<Engine::Sprite> Cup() {
    return Shared(Picture::Cup, [] { return Paint({CupBase, CupShape}); });
}

std::shared_ptr<Engine::Sprite> GreyCup() {
    return Shared(Picture::GreyCup, [] {
        return Paint({CupBase, CupShape}, Engine::Color::FromBytes(0xC9, 0xCF, 0xDA),
                     Engine::Color::FromBytes(0x7A, 0x84, 0x99));
    });
}

std::shared_ptr<Engine::Sprite> Sparkle() {
    return Shared(Picture::Sparkle,
                  [] { return Paint({[](float x, float y) { return Star(x, y, 64, 68, 60, 0.45f); }}); });
}

// The ribbons are painted first, so the disc, whose top is at y = 46, hides their lower ends. The
// star on it has the outline's colour and no rim.
std::shared_ptr<Engine::Sprite> Medal() {
    return Shared(Picture::Medal, [] {
        const Engine::Color ribbon = Engine::Color::FromBytes(0x2E, 0x86, 0xED);
        const Engine::Color ribbonEdge = Engine::Color::FromBytes(0x1B, 0x4F, 0x9C);
        return PaintLayers({
            {[](float x, float y) { return Capsule(x, y, 42, 10, 60, 58, 12); }, ribbon, ribbonEdge, Outline},
            {[](float x, float y) { return Capsule(x, y, 86, 10, 68, 58, 12); }, ribbon, ribbonEdge, Outline},
            {[](float x, float y) { return Circle(x, y, 64, 84, 38); }, Gold, Edge, Outline},
            {[](float x, float y) { return Star(x, y, 64, 86, 22, 0.45f); }, Edge, Edge, 0},
        });
    });
}

// The ground box spans the whole picture and leaves no clear pixel. The shoulders are a circle
// centred below the picture, at y = 132, of which only the top from y = 84 shows.
std::shared_ptr<Engine::Sprite> AvatarFigure() {
    return Shared(Picture::AvatarFigure, [] {
        const Engine::Color ground = Engine::Color::FromBytes(0xE1, 0xE6, 0xEE);
        const Engine::Color figure = Engine::Color::FromBytes(0xB8, 0xC0, 0xCC);
        return PaintLayers({
            {[](float x, float y) { return Box(x, y, 64, 64, 64, 64); }, ground, ground, 0},
            {[](float x, float y) { return Circle(x, y, 64, 48, 24); }, figure, figure, 0},
            {[](float x, float y) { return std::max(Circle(x, y, 64, 132, 48), y - 128); }, figure, figure,
             0},
        });
    });
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTutorialPictures
