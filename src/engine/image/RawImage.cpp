#include "engine/image/RawImage.h"

#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TextureImage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

namespace {

// The texture coordinates from `from` to `to` cut where they cross a whole
// number, so that each piece lies within one copy of the texture.
std::vector<float> RepeatBreaks(float from, float to) {
    std::vector<float> breaks{from};
    for (float k = std::floor(from) + 1; k < to; ++k) {
        breaks.push_back(k);
    }
    breaks.push_back(to);
    return breaks;
}

// Far more copies than a screen shows of a board's grid, one quad per cell;
// past it one quad stands for the whole rect rather than a flood of vertices.
constexpr std::size_t MaxRepeatQuads = 65000;

// The part of `uv` whose copies can show: the whole copies of the texture
// that meet the visible part of the rect `r`, none when they do not meet.
std::optional<Rect> VisibleCopies(const Rect& r, const Rect& uv, const std::optional<Rect>& visible) {
    if (!visible || r.width <= 0 || r.height <= 0) {
        return uv;
    }
    const Rect seen = Rect::Intersection(r, *visible);
    if (seen.width <= 0 || seen.height <= 0) {
        return std::nullopt;
    }
    const auto u = [&](float x) { return uv.x + (x - r.x) / r.width * uv.width; };
    const auto v = [&](float y) { return uv.y + (y - r.y) / r.height * uv.height; };
    const float u0 = std::max(uv.x, std::floor(u(seen.x))),
                u1 = std::min(uv.xMax(), std::ceil(u(seen.xMax())));
    const float v0 = std::max(uv.y, std::floor(v(seen.y))),
                v1 = std::min(uv.yMax(), std::ceil(v(seen.yMax())));
    return Rect{u0, v0, u1 - u0, v1 - v0};
}

} // namespace

void RawImage::PopulateMesh(VertexHelper& vh) const {
    const Rect r = rectTransform()->rect();
    const Color c = color();
    Rect uv = _uvRect;
    bool repeat = false;
    if (_texture) {
        if (_texture->image() && !_texture->IsDestroyed()) {
            vh.SetTexture(_texture->image());
            repeat = _texture->wrapMode() == TextureWrapMode::Repeat && uv.width > 0 && uv.height > 0 &&
                     (uv.x < 0 || uv.y < 0 || uv.xMax() > 1 || uv.yMax() > 1);
        } else {
            vh.SetTexture(Sprite::Placeholder()->texture()->image());
            uv = {0, 0, 1, 1};
        }
    }
    const auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        const UIVertex v[4] = {{{x0, y0, 0}, c, {u0, v0}},
                               {{x0, y1, 0}, c, {u0, v1}},
                               {{x1, y1, 0}, c, {u1, v1}},
                               {{x1, y0, 0}, c, {u1, v0}}};
        vh.AddQuad(v);
    };
    // Only the copies that can show are laid: a long board's grid costs what
    // the screen shows of it.
    const std::optional<Rect> shown = repeat ? VisibleCopies(r, uv, vh.visibleRect()) : std::nullopt;
    if (repeat && !shown) {
        vh.SetTexture(nullptr);
        return;
    }
    const std::vector<float> us = repeat ? RepeatBreaks(shown->x, shown->xMax()) : std::vector<float>{};
    const std::vector<float> vs = repeat ? RepeatBreaks(shown->y, shown->yMax()) : std::vector<float>{};
    if (repeat && (us.size() - 1) * (vs.size() - 1) <= MaxRepeatQuads) {
        // The renderers take coordinates within 0 to 1 only, so a repeating
        // texture is laid as one quad per copy, each mapped into 0 to 1.
        const auto x = [&](float u) { return r.x + (u - uv.x) / uv.width * r.width; };
        const auto y = [&](float v) { return r.y + (v - uv.y) / uv.height * r.height; };
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            const float vBase = std::floor(vs[j]);
            for (std::size_t i = 0; i + 1 < us.size(); ++i) {
                const float uBase = std::floor(us[i]);
                quad(x(us[i]), y(vs[j]), x(us[i + 1]), y(vs[j + 1]), us[i] - uBase, vs[j] - vBase,
                     us[i + 1] - uBase, vs[j + 1] - vBase);
            }
        }
    } else {
        // Coordinates past 0 to 1 of a clamped texture are refused by the
        // renderers: nothing shows.
        quad(r.x, r.y, r.xMax(), r.yMax(), uv.x, uv.y, uv.xMax(), uv.yMax());
    }
    if (_texture) {
        vh.SetTexture(nullptr);
    }
}

} // namespace Corvane::Engine
