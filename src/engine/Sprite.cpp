/*
 * Cuts a rectangle out of a shared texture and answers where it and its nine-slice borders lie in
 * texture coordinates. The constructor settles density and borders once, so the getters hand back
 * stored values without checks. The texture may be destroyed while a sprite still holds it, so
 * both coordinate queries go through texture() first and fall back to the full 0 to 1 square.
 */
#include "engine/Sprite.h"

#include "core/runtime/Runtime.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {
// Shrinks two borders in proportion so that together they fit `size`.
void FitPair(float& a, float& b, float size) {
    // Negative borders become 0 before the sum, so one cannot hide the excess of the other.
    // Borders 30 and 10 in a size of 20 give k = 0.5, hence 15 and 5.
    a = std::max(0.0f, a);
    b = std::max(0.0f, b);
    const float total = a + b;
    if (total > size && total > 0) {
        const float k = std::max(0.0f, size) / total;
        a *= k;
        b *= k;
    }
}
} // namespace

Sprite::Sprite(Token, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100), _border(border) {
    _name = "Sprite";
    // x and z are left and right, y and w bottom and top, so each pair shares one axis.
    FitPair(_border.x, _border.z, _rect.width);
    FitPair(_border.y, _border.w, _rect.height);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    return std::make_shared<Sprite>(Token{}, std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    // The current runtime's: its texture is drawn into that runtime's targets
    // only, as every texture is.
    struct Kept {
        std::shared_ptr<Sprite> Placeholder;
    };
    Kept& kept = Core::Runtime::Current().GetOrCreate<Kept>();
    if (kept.Placeholder) {
        return kept.Placeholder;
    }
    auto texture = Texture2D::Create(16, 16, TextureFormat::RGBA32, 1, false);
    texture->SetName("Placeholder");
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Integer division groups pixels by four: (0, 0) is magenta, (4, 0) black, (4, 4)
            // magenta again.
            texture->SetPixel(x, y, ((x / 4 + y / 4) % 2 == 0) ? Color(1, 0, 1, 1) : Color::black());
        }
    }
    texture->Apply();
    kept.Placeholder = Create(texture, Rect(0, 0, 16, 16));
    kept.Placeholder->SetName("Placeholder");
    return kept.Placeholder;
}

Texture2D* Sprite::texture() const {
    return _texture && !_texture->IsDestroyed() ? _texture.get() : nullptr;
}

Vector4 Sprite::outerUV() const {
    const Texture2D* t = texture();
    if (!t) {
        return {0, 0, 1, 1};
    }
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return {_rect.x / w, _rect.y / h, _rect.xMax() / w, _rect.yMax() / h};
}

Vector4 Sprite::innerUV() const {
    const Texture2D* t = texture();
    if (!t) {
        return {0, 0, 1, 1};
    }
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    // Right and top borders count inward from the far edges. A rect (16, 0, 32, 32) with borders
    // of 8 in a 64 × 64 texture gives 0.375, 0.125, 0.625, 0.375.
    return {(_rect.x + _border.x) / w, (_rect.y + _border.y) / h, (_rect.xMax() - _border.z) / w,
            (_rect.yMax() - _border.w) / h};
}

} // namespace Corvane::Engine
