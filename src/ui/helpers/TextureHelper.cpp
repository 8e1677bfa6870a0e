#include "ui/helpers/TextureHelper.h"

#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Corvane::Tallyrun::UI::TextureHelper {

std::shared_ptr<Engine::Texture2D> CreateGridTexture(int cellSize, int spacing) {
    const int n = cellSize + spacing;
    auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, 1, true);
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int i = 0; i < n * n; ++i) {
        // Rows count from the bottom, as the texture's pixels do.
        const int row = i / n;
        const int column = i % n;
        const bool clear = row < n - spacing && column < n - spacing;
        pixels[static_cast<std::size_t>(i)] = Engine::Color(1, 1, 1, clear ? 0.0f : 1.0f);
    }
    texture->SetPixels(pixels);
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->Apply();
    return texture;
}

namespace {

// For each of `to` pixels along an axis of `from`, the source pixels it
// covers and how much of each (the shares of one target pixel sum to 1).
struct Share {
    int Source;
    float Weight;
};

std::vector<std::vector<Share>> Shares(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        const double begin = t * step;
        const double end = (t + 1) * step;
        for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            if (covered > 0) {
                shares[static_cast<std::size_t>(t)].push_back({s, static_cast<float>(covered / step)});
            }
        }
    }
    return shares;
}

// The shares' source pixels (`at` gives one by its index) weighted and summed.
template <typename At> Engine::Color Blend(const std::vector<Share>& shares, At at) {
    Engine::Color sum(0, 0, 0, 0);
    for (const Share& share : shares) {
        const Engine::Color c = at(share.Source);
        sum = Engine::Color(sum.r + c.r * share.Weight, sum.g + c.g * share.Weight,
                            sum.b + c.b * share.Weight, sum.a + c.a * share.Weight);
    }
    return sum;
}

} // namespace

std::shared_ptr<Engine::Texture2D> Downscaled(const Engine::Texture2D& source, int width, int height) {
    if (!source.isDrawable()) {
        throw Base::ArgumentException("Only a drawable texture can be scaled.", "source");
    }
    if (width < 1 || width > source.width()) {
        throw Base::ArgumentOutOfRangeException("width", "A scaled texture is 1 to the source's width wide.");
    }
    if (height < 1 || height > source.height()) {
        throw Base::ArgumentOutOfRangeException("height",
                                                "A scaled texture is 1 to the source's height high.");
    }
    const int w = source.width();
    const int h = source.height();
    // Premultiplied, so a transparent pixel's colour adds nothing.
    std::vector<Engine::Color> premultiplied(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Engine::Color c = source.GetPixel(x, y);
            premultiplied[static_cast<std::size_t>(y * w + x)] =
                Engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        }
    }
    // Across first, then down.
    const auto across = Shares(w, width);
    std::vector<Engine::Color> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < width; ++x) {
            rows[static_cast<std::size_t>(y * width + x)] =
                Blend(across[static_cast<std::size_t>(x)],
                      [&](int i) { return premultiplied[static_cast<std::size_t>(y * w + i)]; });
        }
    }
    const auto down = Shares(h, height);
    std::vector<Engine::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Engine::Color sum = Blend(down[static_cast<std::size_t>(y)], [&](int i) {
                return rows[static_cast<std::size_t>(i * width + x)];
            });
            const float a = std::clamp(sum.a, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y * width + x)] =
                a > 0 ? Engine::Color(std::min(sum.r / a, 1.0f), std::min(sum.g / a, 1.0f),
                                      std::min(sum.b / a, 1.0f), a)
                      : Engine::Color(0, 0, 0, 0);
        }
    }
    auto texture =
        Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, 1, source.isLinear());
    texture->SetPixels(pixels);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->Apply();
    return texture;
}

std::shared_ptr<Engine::Sprite> FittedTo(std::shared_ptr<Engine::Sprite> sprite,
                                         const Engine::RectTransform* place, Engine::Canvas* canvas) {
    Engine::Texture2D* texture = sprite ? sprite->texture() : nullptr;
    if (!texture || !texture->isDrawable() || !place)
        return sprite;
    Engine::Camera* camera =
        canvas && canvas->rootCanvas() ? canvas->rootCanvas()->renderingCamera() : nullptr;
    const auto corners = place->GetWorldCorners();
    auto onScreen = [camera](const Engine::Vector3& world) {
        return camera ? camera->WorldToScreenPoint(world) : world;
    };
    const int side = static_cast<int>(std::lround(std::abs(onScreen(corners[2]).x - onScreen(corners[0]).x)));
    if (side < 1 || side >= texture->width() || side >= texture->height())
        return sprite;
    auto fitted = Downscaled(*texture, side, side);
    fitted->SetName(texture->name());
    return Engine::Sprite::Create(fitted,
                                  Engine::Rect(0, 0, static_cast<float>(side), static_cast<float>(side)));
}

} // namespace Corvane::Tallyrun::UI::TextureHelper
