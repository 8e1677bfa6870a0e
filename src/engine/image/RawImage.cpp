#include "engine/image/RawImage.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TextureImage.h"

namespace Corvane::Engine {

void RawImage::DescribeCopy(CopyDescription<RawImage>& d) {
    d.Base<Graphic>().Field(&RawImage::_texture).Field(&RawImage::_uvRect);
}

void RawImage::SetNativeSize() {
    if (!_texture) {
        return;
    }
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(static_cast<float>(_texture->width()) * _uvRect.width),
                      std::round(static_cast<float>(_texture->height()) * _uvRect.height)});
}

void RawImage::PopulateMesh(VertexHelper& vh) const {
    const Rect r = rectTransform()->rect();
    const Color c = color();
    Rect uv = _uvRect;
    if (_texture) {
        if (_texture->image() && !_texture->IsDestroyed()) {
            vh.SetTexture(_texture->image());
        } else {
            vh.SetTexture(Sprite::Placeholder()->texture()->image());
            uv = {0, 0, 1, 1};
        }
    }
    // Texture coordinates past 0 to 1 are cut to the texture: the software
    // renderer clamps rather than repeats.
    const UIVertex quad[4] = {{{r.x, r.y, 0}, c, {uv.x, uv.y}},
                              {{r.x, r.yMax(), 0}, c, {uv.x, uv.yMax()}},
                              {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
                              {{r.xMax(), r.y, 0}, c, {uv.xMax(), uv.y}}};
    vh.AddQuad(quad);
    if (_texture) {
        vh.SetTexture(nullptr);
    }
}

} // namespace Corvane::Engine
