/*
 * Paints round medal pictures pixel by pixel and keeps one per colour. Disc looks the colour up in
 * the runtime's PaintedDiscs and calls Paint only on a miss, all under one lock.
 */
#include "tournaments/ui/TournamentsMedalPictures.h"

#include "core/runtime/Runtime.h"
#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::TournamentsMedalPictures {

namespace {
constexpr int Size = 64;
// One pixel short of the half size, so the smoothed edge, which ends at 31.5, stays inside the
// square.
constexpr float Radius = Size / 2.0f - 1;
constexpr float Ring = 4;
// The share of the way to white: a channel of 0.5 becomes 0.5 + 0.5 * 0.8 = 0.9.
constexpr float Lighten = 0.8f;

struct PaintedDiscs {
    std::mutex Lock;
    std::map<std::uint32_t, std::shared_ptr<Engine::Sprite>> ByColour;
};

std::shared_ptr<Engine::Sprite> Paint(std::uint32_t rgba) {
    // The lowest 8 bits are not read; the disc is opaque whatever they hold.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    const Engine::Color ring(channel(24), channel(16), channel(8), 1);
    const Engine::Color inside(ring.r + (1 - ring.r) * Lighten, ring.g + (1 - ring.g) * Lighten,
                               ring.b + (1 - ring.b) * Lighten, 1);
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(Size * Size));
    const float centre = Size / 2.0f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Measured from the pixel's centre. Coverage is 1 up to a distance of 30.5, one half
            // at 31 and 0 from 31.5; the inside colour gives way to the ring between 26.5 and
            // 27.5.
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // A pixel wide edge, smoothed, on the outside and between ring and disc.
            const float coverage = std::clamp(Radius - d + 0.5f, 0.0f, 1.0f);
            const float inner = std::clamp(Radius - Ring - d + 0.5f, 0.0f, 1.0f);
            Engine::Color c(ring.r + (inside.r - ring.r) * inner, ring.g + (inside.g - ring.g) * inner,
                            ring.b + (inside.b - ring.b) * inner, coverage);
            pixels[static_cast<std::size_t>(y * Size + x)] = c;
        }
    }
    auto texture = Engine::Texture2D::Create(Size, Size, Engine::TextureFormat::RGBA32, 1, false);
    texture->SetPixels(pixels);
    texture->Apply();
    return Engine::Sprite::Create(std::move(texture), {0, 0, Size, Size});
}

} // namespace

std::shared_ptr<Engine::Sprite> Disc(std::uint32_t rgba) {
    auto& painted = Core::Runtime::Current().GetOrCreate<PaintedDiscs>();
    const std::lock_guard lock(painted.Lock);
    // A reference into the map, so the assignment below fills the entry itself. The lock is held
    // while painting, which keeps a second thread from painting the same colour.
    std::shared_ptr<Engine::Sprite>& disc = painted.ByColour[rgba];
    if (!disc) {
        disc = Paint(rgba);
    }
    return disc;
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsMedalPictures
