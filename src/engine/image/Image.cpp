/*
 * Turns a sprite, a colour and a rect into the triangles that draw them. PopulateMesh takes the
 * sprite from DrawnSprite and the rect from DrawingRect, then hands both to one of four builders
 * chosen by _type. Simple, sliced and tiled pictures and straight fills all end in AddQuad, which
 * drops empty pieces, while radial fills lay a triangle fan of their own. The setters change state
 * and mark the vertices dirty; no geometry is made until PopulateMesh runs.
 */
#include "engine/image/Image.h"

#include "engine/RectTransform.h"
#include "engine/TextureImage.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace Corvane::Engine {

// _overrideSprite is left out, so a copy made while a state sprite shows goes back to drawing
// _sprite.
void Image::DescribeCopy(CopyDescription<Image>& d) {
    d.Base<Graphic>()
        .Field(&Image::_sprite)
        .Field(&Image::_type)
        .Field(&Image::_fillMethod)
        .Field(&Image::_fillOrigin)
        .Field(&Image::_fillClockwise)
        .Field(&Image::_fillAmount)
        .Field(&Image::_fillCenter)
        .Field(&Image::_preserveAspect)
        .Field(&Image::_pixelsPerUnitMultiplier);
}

namespace {

constexpr float Pi = 3.14159265358979f;

// Maps points of the rect `r` linearly onto the texture range `uv`.
struct UVMap {
    Rect r;
    Vector4 uv;
    Vector2 operator()(float x, float y) const {
        // A rect without width maps to the left edge of the range instead of dividing by zero.
        // With r.x 10, width 200 and u from 0.5 to 1, x 60 gives 0.625.
        const float u = r.width != 0 ? uv.x + (x - r.x) / r.width * (uv.z - uv.x) : uv.x;
        const float v = r.height != 0 ? uv.y + (y - r.y) / r.height * (uv.w - uv.y) : uv.y;
        return {u, v};
    }
};

void AddQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
             Color c) {
    // Callers rely on this to drop cells without area, such as the border cells of a side that has
    // no border.
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const UIVertex quad[4] = {{{x0, y0, 0}, c, {u0, v0}},
                              {{x0, y1, 0}, c, {u0, v1}},
                              {{x1, y1, 0}, c, {u1, v1}},
                              {{x1, y0, 0}, c, {u1, v0}}};
    vh.AddQuad(quad);
}

// Covers [x0, x1] × [y0, y1] with tiles of `tileW` × `tileH` each showing
// the texture range `uv`; the last tile of a row or column is cut, with its
// texture range cut to match.
void AddTiles(VertexHelper& vh, float x0, float x1, float y0, float y1, float tileW, float tileH, Vector4 uv,
              Color c) {
    // A tile size of zero or less would keep the loops below from ever advancing.
    if (x1 <= x0 || y1 <= y0 || tileW <= 0 || tileH <= 0) {
        return;
    }
    // Bounded, so a tiny tile on a huge rect cannot make millions of quads.
    constexpr long MaxTiles = 65000;
    long nx = static_cast<long>(std::ceil((x1 - x0) / tileW));
    long ny = static_cast<long>(std::ceil((y1 - y0) / tileH));
    if (nx * ny > MaxTiles) {
        // Both sides grow by the square root of the excess, so the count falls to about the limit:
        // 260000 tiles give k = 2, and tiles twice as wide and high leave 65000. The rect stays
        // covered, with a coarser pattern.
        const float k = std::sqrt(static_cast<float>(nx * ny) / MaxTiles);
        tileW *= k;
        tileH *= k;
    }
    // The small margin keeps rounding errors in the running sum from adding a sliver of a tile at
    // the far edge.
    for (float y = y0; y < y1 - 1e-4f; y += tileH) {
        const float yTop = std::min(y + tileH, y1);
        const float vTop = uv.y + (uv.w - uv.y) * (yTop - y) / tileH;
        for (float x = x0; x < x1 - 1e-4f; x += tileW) {
            const float xRight = std::min(x + tileW, x1);
            // A width of 250 with tiles of 100 leaves 50 for the third tile, which then shows the
            // left half of the texture range.
            const float uRight = uv.x + (uv.z - uv.x) * (xRight - x) / tileW;
            AddQuad(vh, x, y, xRight, yTop, uv.x, uv.y, uRight, vTop, c);
        }
    }
}

// Borders (in canvas units) shrunk in proportion where they do not fit the rect.
Vector4 AdjustedBorders(Vector4 b, Rect r) {
    // x and z are the left and right borders, y and w the bottom and top. Borders of 20 and 40 on
    // a width of 30 become 10 and 20, leaving no middle. The second test avoids a division by zero
    // when the width is negative and there are no borders.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        const float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        const float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    return b;
}

float Wrap360(float a) {
    // fmod keeps the sign of its argument, so -90 stays -90 and needs a full turn added to become
    // 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The point where the ray from `c` at `degrees` leaves `r`.
Vector2 RayExit(Vector2 c, float degrees, Rect r) {
    const float dx = std::cos(degrees * Pi / 180);
    const float dy = std::sin(degrees * Pi / 180);
    // t ends as the distance to the nearest side the ray faces. Directions below 1e-6 count as
    // parallel to a side: the float cosine of 90 degrees is about -4e-8, and from a centre on the
    // left edge it would give a distance of zero and collapse the ray.
    float t = 1e30f;
    if (dx > 1e-6f)
        t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f)
        t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f)
        t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f)
        t = std::min(t, (r.y - c.y) / dy);
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    _sprite = std::move(s);
    SetVerticesDirty();
    SetLayoutDirty();
}
void Image::SetType(Type v) {
    _type = v;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod v) {
    _fillMethod = v;
    // Origin numbers mean different edges under different methods, so the old one is dropped. Set
    // the method first and the origin after it.
    _fillOrigin = 0;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int v) {
    _fillOrigin = v;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    _fillClockwise = v;
    SetVerticesDirty();
}
void Image::SetFillAmount(float v) {
    // clamp lets NaN through, and NaN would also pass the empty-fill test in AddFilled, so it is
    // turned into an empty fill here.
    _fillAmount = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    SetVerticesDirty();
}
void Image::SetFillCenter(bool v) {
    _fillCenter = v;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    _preserveAspect = v;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float v) {
    // The argument order matters: with 0.01 first, a NaN also yields 0.01. The lower bound keeps
    // zero out of the value that borders and tile sizes are divided by.
    _pixelsPerUnitMultiplier = std::max(0.01f, v);
    SetVerticesDirty();
}

float Image::multipliedPixelsPerUnit() const {
    const float ppu = _sprite ? _sprite->pixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit gives 2 at multiplier 1, so a border of 20 pixels takes 10
    // canvas units.
    return ppu / ReferencePixelsPerUnit * _pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
    if (!_sprite) {
        return;
    }
    // The multiplier and the override sprite play no part here: 256 pixels at a density of 200
    // make 128 units.
    const float ppu = _sprite->pixelsPerUnit() / ReferencePixelsPerUnit;
    RectTransform* rt = rectTransform();
    // The anchors are brought together first, so that the size delta is the size itself and not an
    // addition to a stretched parent span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::round(_sprite->rect().width / ppu), std::round(_sprite->rect().height / ppu)});
    SetVerticesDirty();
}

std::optional<std::uint64_t> Image::MeshInputsKey() const {
    // A derived class may build its mesh from inputs this key does not know, so only an exact
    // Image gives one.
    if (typeid(*this) != typeid(Image)) {
        return std::nullopt;
    }
    // The sprite drawn turns into the placeholder when its texture loses
    // its pixels, and a texture may take new pixels of another size: no
    // setter of this image hears of either.
    const Sprite* s = DrawnSprite();
    const TextureImage* pixels = s ? s->texture()->image().get() : nullptr;
    // The key is made of addresses and tells which objects are drawn, not what they contain.
    // Multiplying one address first keeps the two from playing the same part in the XOR.
    return reinterpret_cast<std::uintptr_t>(s) * 0x9E3779B97F4A7C15ull ^
           reinterpret_cast<std::uintptr_t>(pixels);
}

// Gives null only when no sprite is set. The pointer is borrowed from this image or from the
// placeholder, so it must not be kept past a change of sprite.
const Sprite* Image::DrawnSprite() const {
    const std::shared_ptr<Sprite>& drawn = overrideSprite();
    if (!drawn) {
        return nullptr;
    }
    const Texture2D* t = drawn->texture();
    return t && t->image() ? drawn.get() : Sprite::Placeholder().get();
}

Rect Image::DrawingRect(const Sprite* s) const {
    Rect r = rectTransform()->rect();
    if (!_preserveAspect || !s || s->rect().height <= 0 || r.height <= 0 ||
        (_type != Type::Simple && _type != Type::Filled)) {
        return r;
    }
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform()->pivot();
    // The sprite keeps the side that limits it, and the pivot shares out the spare room. A square
    // sprite in a 200 × 100 rect gets width 100, moved right by 50 at pivot 0.5. The position is
    // shifted before the size is overwritten, because the shift needs the old size.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(VertexHelper& vh) const {
    const Sprite* s = DrawnSprite();
    const Color c = color();
    const Rect r = DrawingRect(s);
    if (s) {
        vh.SetTexture(s->texture()->image());
    }
    switch (_type) {
    case Type::Simple:
        AddSimple(vh, s, r, c);
        break;
    case Type::Sliced:
        // Without borders there is no grid to cut, so one quad covers the rect and _fillCenter has
        // no effect.
        if (s && s->border() != Vector4{}) {
            AddSliced(vh, *s, r, c);
        } else {
            AddSimple(vh, s, r, c);
        }
        break;
    case Type::Tiled:
        if (s) {
            AddTiled(vh, *s, r, c);
        } else {
            AddSimple(vh, s, r, c);
        }
        break;
    case Type::Filled:
        AddFilled(vh, s, r, c);
        break;
    }
    if (s) {
        // Cleared so that geometry added to the helper afterwards does not take this sprite's
        // texture.
        vh.SetTexture(nullptr);
    }
}

void Image::AddSimple(VertexHelper& vh, const Sprite* s, Rect r, Color c) const {
    const Vector4 uv = s ? s->outerUV() : Vector4{0, 0, 1, 1};
    AddQuad(vh, r.x, r.y, r.xMax(), r.yMax(), uv.x, uv.y, uv.z, uv.w, c);
}

// The nine parts of a sprite with borders over a rect: edges in canvas
// units and texture coordinates, left to right and bottom to top.
struct Image::SliceGrid {
    float xs[4];
    float ys[4];
    float us[4];
    float vs[4];
    SliceGrid(const Sprite& s, Rect r, float ppu) {
        const Vector4 outer = s.outerUV();
        const Vector4 inner = s.innerUV();
        const Vector4 sb = s.border();
        // Only the canvas edges shrink on a small rect; the texture edges stay, so a squeezed
        // border still shows whole. A border of 20 pixels at ppu 2 on a rect from 0 to 100 gives
        // the edges 0, 10, 90 and 100.
        const Vector4 b = AdjustedBorders({sb.x / ppu, sb.y / ppu, sb.z / ppu, sb.w / ppu}, r);
        const float x[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
        const float y[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
        const float u[4] = {outer.x, inner.x, inner.z, outer.z};
        const float v[4] = {outer.y, inner.y, inner.w, outer.w};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
        std::copy(u, u + 4, us);
        std::copy(v, v + 4, vs);
    }
};

void Image::AddSliced(VertexHelper& vh, const Sprite& s, Rect r, Color c) const {
    const SliceGrid g(s, r, multipliedPixelsPerUnit());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!_fillCenter && i == 1 && j == 1) {
                continue;
            }
            AddQuad(vh, g.xs[i], g.ys[j], g.xs[i + 1], g.ys[j + 1], g.us[i], g.vs[j], g.us[i + 1],
                    g.vs[j + 1], c);
        }
    }
}

void Image::AddTiled(VertexHelper& vh, const Sprite& s, Rect r, Color c) const {
    const float ppu = multipliedPixelsPerUnit();
    const SliceGrid g(s, r, ppu);
    // The middle of the sprite repeats; the borders stay at the edges, their
    // sides repeating along them.
    const Vector4 sb = s.border();
    // A sprite 64 pixels wide with side borders of 16 repeats a middle of 32 pixels. If the
    // borders take the whole width this is zero, and AddTiles leaves the middle column empty.
    const float tileW = (s.rect().width - sb.x - sb.z) / ppu;
    const float tileH = (s.rect().height - sb.y - sb.w) / ppu;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!_fillCenter && i == 1 && j == 1) {
                continue;
            }
            // A border column is as wide as its own tile, so it is laid once across and repeats
            // only along its length.
            const float w = i == 1 ? tileW : g.xs[i + 1] - g.xs[i];
            const float h = j == 1 ? tileH : g.ys[j + 1] - g.ys[j];
            AddTiles(vh, g.xs[i], g.xs[i + 1], g.ys[j], g.ys[j + 1], w, h,
                     {g.us[i], g.vs[j], g.us[i + 1], g.vs[j + 1]}, c);
        }
    }
}

void Image::AddFilled(VertexHelper& vh, const Sprite* s, Rect r, Color c) const {
    // Also guards the steps below, which count on a rect with area and a sweep above zero.
    if (_fillAmount <= 0 || r.width <= 0 || r.height <= 0) {
        return;
    }
    const Vector4 uv = s ? s->outerUV() : Vector4{0, 0, 1, 1};
    const UVMap map{r, uv};
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        Rect f = r;
        if (_fillMethod == FillMethod::Horizontal) {
            f.width = r.width * _fillAmount;
            // An origin other than 1 fills from the left or bottom. The texture is cut with the
            // rect, so the picture is uncovered, not squeezed: 0.25 of a width of 200 from the
            // right is the last 50 units, with the last quarter of the u range.
            if (_fillOrigin == 1) {
                f.x = r.xMax() - f.width;
            }
        } else {
            f.height = r.height * _fillAmount;
            if (_fillOrigin == 1) {
                f.y = r.yMax() - f.height;
            }
        }
        const Vector2 a = map(f.x, f.y);
        const Vector2 b = map(f.xMax(), f.yMax());
        AddQuad(vh, f.x, f.y, f.xMax(), f.yMax(), a.x, a.y, b.x, b.y, c);
        return;
    }
    // A fan from the centre of the sweep along the rect's edge. Angles are
    // counter-clockwise from +x; `start` is where an empty fill begins.
    Vector2 centre;
    float start = 0;
    float range = 360;
    // Brings any origin into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
    const int o = ((_fillOrigin % 4) + 4) % 4;
    if (_fillMethod == FillMethod::Radial360) {
        centre = r.center();
        // Origin 1 is the right edge here but the left edge under Radial180, so the tables cannot
        // be shared.
        const float starts[4] = {270, 0, 90, 180}; // bottom, right, top, left
        start = starts[o];
    } else if (_fillMethod == FillMethod::Radial180) {
        range = 180;
        // Centre at the middle of the origin edge; clockwise starts at the
        // edge's end that a clockwise turn leaves first.
        const Vector2 centres[4] = {
            {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float cwStarts[4] = {180, 90, 0, 270};
        centre = centres[o];
        // A counter-clockwise sweep covers the same half from its other end: at the bottom edge,
        // clockwise runs from 180 down to 0 and counter-clockwise from 0 up to 180.
        start = _fillClockwise ? cwStarts[o] : Wrap360(cwStarts[o] + 180);
    } else {
        range = 90;
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        const float cwStarts[4] = {90, 0, 270, 180};
        centre = corners[o];
        start = _fillClockwise ? cwStarts[o] : Wrap360(cwStarts[o] - 90);
    }
    const float dir = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = range * _fillAmount;
    struct Point {
        float rel;
        Vector2 p;
    };
    std::vector<Point> points{{0, RayExit(centre, start, r)},
                              {sweep, RayExit(centre, start + dir * sweep, r)}};
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    for (const Vector2& k : corners) {
        // A Radial90 centre is itself a corner and has no angle from itself.
        if (std::abs(k.x - centre.x) < 1e-4f && std::abs(k.y - centre.y) < 1e-4f) {
            continue;
        }
        const float a = std::atan2(k.y - centre.y, k.x - centre.x) * 180 / Pi;
        // The angle travelled from the start in the fill direction. On a square filled to 0.456
        // clockwise from the top, the sweep is 164.16 and the corners lie at 45, 135, 225 and 315,
        // so the first two join the outline. The margins below leave out a corner that coincides
        // with an end.
        const float rel = Wrap360(dir * (a - start));
        if (rel > 1e-3f && rel < sweep - 1e-3f) {
            points.push_back({rel, k});
        }
    }
    // The corners were added after both ends; unsorted, the fan would fold over itself.
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.rel < b.rel; });
    const int first = vh.currentVertCount();
    const Vector2 cuv = map(centre.x, centre.y);
    vh.AddVert({centre.x, centre.y, 0}, c, cuv);
    for (const Point& p : points) {
        vh.AddVert({p.p.x, p.p.y, 0}, c, map(p.p.x, p.p.y));
    }
    // The centre is vertex `first` and the outline starts one after it, so n points make n - 1
    // triangles.
    for (int i = 1; i < static_cast<int>(points.size()); ++i) {
        vh.AddTriangle(first, first + i, first + i + 1);
    }
}

} // namespace Corvane::Engine
