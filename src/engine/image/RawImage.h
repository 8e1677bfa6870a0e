#pragma once

#include "engine/Graphic.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"

#include <memory>

namespace Corvane::Engine {

// A texture drawn over the rect, showing the part `uvRect` names (in texture
// coordinates, 0 to 1, v up). A texture that wraps by repeating and a uv rect
// past 0 to 1 tiles the texture: (0, 0, 3, 2) shows it three times across
// and twice down. Without a texture the rect is filled with the colour; a
// texture that cannot be drawn shows the placeholder.
class RawImage : public Graphic {
public:
    static void DescribeCopy(CopyDescription<RawImage>& d);

    Texture2D* texture() const { return _texture.get(); }
    const std::shared_ptr<Texture2D>& sharedTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> t) {
        _texture = std::move(t);
        SetVerticesDirty();
    }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) {
        _uvRect = r;
        SetVerticesDirty();
    }
    // Sizes the rect to the texture's pixels times the uv rect.
    void SetNativeSize();

    void PopulateMesh(VertexHelper& vh) const override;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Corvane::Engine
