/*
 * Draws white shapes pixel by pixel, with the form held in the alpha channel alone, so a tint can
 * give them any colour. Each drawing function fills a square texture, applies it and wraps the
 * whole of it in a sprite. Nothing is cached, so every call makes a new texture.
 */
#include "daily_challenge/ui/components/DailyChallengeShapes.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes {

namespace {

// Coverage of each pixel by the band between `inner` and `outer` radii.
std::shared_ptr<Engine::Sprite> Band(int size, float inner) {
    const float outer = static_cast<float>(size) / 2;
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres: at size 4 the first column lies at 0.5 - 2 =
            // -1.5.
            const float dx = static_cast<float>(x) + 0.5f - outer;
            const float dy = static_cast<float>(y) + 0.5f - outer;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Each factor is a one-pixel ramp at one edge. With radii 28 and 32, r = 30 gives 1, r
            // = 31.5 gives 0.5 and r = 28.25 gives 0.25.
            const float alpha = std::clamp(outer - r, 0.0f, 1.0f) * std::clamp(r - inner, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    texture->Apply();
    const float side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side});
}

} // namespace

std::shared_ptr<Engine::Sprite> Disc(int size) {
    // An inner radius of -1 keeps the inner ramp at 1 even at r = 0; with 0 the middle pixels
    // would be dimmed.
    return Band(size, -1);
}

std::shared_ptr<Engine::Sprite> Ring(int size, float thickness) {
    return Band(size, static_cast<float>(size) / 2 - thickness);
}

std::shared_ptr<Engine::Sprite> Glow(int size) {
    const float half = static_cast<float>(size) / 2;
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half;
            const float dy = static_cast<float>(y) + 0.5f - half;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / half, 0.0f, 1.0f);
            // A smoothstep flattens the fall at both ends: t = 0.5 stays 0.5, while 0.25 drops to
            // about 0.16. Corners beyond the radius are clamped to 0.
            texture->SetPixel(x, y, {1, 1, 1, t * t * (3 - 2 * t)});
        }
    }
    texture->Apply();
    const float side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side});
}

std::shared_ptr<Engine::Sprite> Rays(int size, int count) {
    constexpr float Pi = 3.14159265f;
    const float half = static_cast<float>(size) / 2;
    // A count of zero or less is drawn as one ray, which avoids dividing by zero.
    const float step = 2 * Pi / static_cast<float>(std::max(count, 1));
    const auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half;
            const float dy = static_cast<float>(y) + 0.5f - half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The distance in pixels to the nearest ray's middle line.
            const float angle = std::atan2(dy, dx) + step / 2;
            // The remainder is the signed angle to the nearest multiple of the step. With 8 rays
            // the step is 45 degrees and the half-step shift puts the rays at 22.5, 67.5 and so
            // on, between the axes.
            const float off = std::fabs(std::remainder(angle, step));
            // With a single ray the offset can pass a quarter turn, where the sine falls again and
            // would draw a second ray opposite. The cap prevents that.
            const float across = r * std::sin(std::min(off, Pi / 2));
            const float width = 1.5f + r * 0.04f;
            // Halfway out on a ray's middle line the first factor is 1 and the second 0.5.
            const float alpha = std::clamp(width - across, 0.0f, 1.0f) * std::clamp(1 - r / half, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    texture->Apply();
    const float side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side});
}

Engine::Color Themed(const char* key, Engine::Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

Engine::Image* Picture(Engine::GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite,
                       Engine::Color color, bool raycast) {
    Engine::Image* image = UI::TemplateParts::Fill(object, color, raycast);
    image->SetSprite(sprite);
    return image;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeShapes
