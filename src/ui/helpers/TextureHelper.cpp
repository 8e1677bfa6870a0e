#include "ui/helpers/TextureHelper.h"

#include <vector>

#include "engine/Texture2D.h"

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

} // namespace Corvane::Tallyrun::UI::TextureHelper
