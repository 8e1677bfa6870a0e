#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/water_sort/ui/flasks/WaterSortLiquidMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::VertexHelper;

constexpr int SurfaceSegments = 16;

Color Lighter(Color c) {
    return {c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, c.a};
}

// A convex polygon of the mesh: corners in the graphic's space with their
// texture coordinates, one colour. Each cut by an edge adds at most one
// corner, so the ellipse's rim and four edges fit.
struct Corner {
    Vector2 at;
    Vector2 uv;
};
struct Polygon {
    std::array<Corner, SurfaceSegments + 4> corners;
    std::size_t size = 0;
    void Add(const Corner& c) { corners[size++] = c; }
};

// Keeps the part of `polygon` on the inner side of one edge of the
// rectangle (`axis` 0: x, 1: y; `keepBelow`: the side below `limit`),
// corners and texture coordinates cut where the edge crosses.
Polygon ClipEdge(const Polygon& polygon, int axis, float limit, bool keepBelow) {
    Polygon kept;
    const auto value = [axis](const Corner& c) { return axis == 0 ? c.at.x : c.at.y; };
    const auto inside = [&](const Corner& c) { return keepBelow ? value(c) <= limit : value(c) >= limit; };
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Corner& a = polygon.corners[i];
        const Corner& b = polygon.corners[(i + 1) % polygon.size];
        if (inside(a)) {
            kept.Add(a);
        }
        if (inside(a) != inside(b)) {
            const float k = (limit - value(a)) / (value(b) - value(a));
            kept.Add({{a.at.x + (b.at.x - a.at.x) * k, a.at.y + (b.at.y - a.at.y) * k},
                      {a.uv.x + (b.uv.x - a.uv.x) * k, a.uv.y + (b.uv.y - a.uv.y) * k}});
        }
    }
    return kept;
}

// The liquid's own clip to the glass's inside, which is its rectangle: a
// turned flask's level top and its ellipse reach past it. Clipping the
// mesh costs a few corners where a mask would cost a layer of the flask's
// size at every redraw.
void AddClipped(VertexHelper& vh, Polygon polygon, const Engine::Rect& r, Color color) {
    const bool within = std::all_of(
        polygon.corners.begin(), polygon.corners.begin() + static_cast<std::ptrdiff_t>(polygon.size),
        [&r](const Corner& c) {
            return c.at.x >= r.x && c.at.x <= r.x + r.width && c.at.y >= r.y && c.at.y <= r.y + r.height;
        });
    // Most layers lie inside: only the ones reaching out are cut.
    if (!within) {
        polygon = ClipEdge(polygon, 0, r.x, false);
        polygon = ClipEdge(polygon, 0, r.x + r.width, true);
        polygon = ClipEdge(polygon, 1, r.y, false);
        polygon = ClipEdge(polygon, 1, r.y + r.height, true);
    }
    if (polygon.size < 3) {
        return;
    }
    const int first = vh.currentVertCount();
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Corner& c = polygon.corners[i];
        vh.AddVert({c.at.x, c.at.y, 0}, color, c.uv);
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size); ++i) {
        vh.AddTriangle(first, first + i, first + i + 1);
    }
}

// The ellipse lies level in the world: in the flask's space it is turned
// back by the flask's tilt of `degrees`.
Polygon Surface(Vector2 origin, const WaterSortLiquidSurface& surface, float degrees) {
    const Vector2 middle{origin.x + surface.Position.x, origin.y + surface.Position.y};
    const float rx = surface.Width / 2;
    const float ry = rx * WaterSortFlaskMeshEffect::SurfaceAspect;
    const float back = -degrees * std::numbers::pi_v<float> / 180;
    const Vector2 major{std::cos(back), std::sin(back)};
    const Vector2 minor{-major.y, major.x};
    Polygon ellipse;
    for (int i = 0; i < SurfaceSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SurfaceSegments;
        const float u = rx * std::cos(a);
        const float v = ry * std::sin(a);
        ellipse.Add({{middle.x + u * major.x + v * minor.x, middle.y + u * major.y + v * minor.y},
                     {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    return ellipse;
}

} // namespace

void WaterSortFlaskMeshEffect::DescribeCopy(Engine::CopyDescription<WaterSortFlaskMeshEffect>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&WaterSortFlaskMeshEffect::_capacity)
        .Field(&WaterSortFlaskMeshEffect::_colors)
        .Field(&WaterSortFlaskMeshEffect::_volume);
}

void WaterSortFlaskMeshEffect::Initialize(std::uint32_t capacity) {
    _capacity = std::max<std::uint32_t>(capacity, 1);
    MarkGraphicDirty();
}

void WaterSortFlaskMeshEffect::UpdateData(std::vector<Color> colors) {
    _colors = std::move(colors);
    _volume = VolumeOf(_colors.size());
    MarkGraphicDirty();
}

void WaterSortFlaskMeshEffect::SetVolume(float volume) {
    _volume = std::max(volume, 0.0f);
    MarkGraphicDirty();
}

std::size_t WaterSortFlaskMeshEffect::DrawnLayerCount() const {
    std::size_t shown = 0;
    // A sliver below a thousandth of a layer is the float rest of a drain.
    while (shown < _colors.size() && VolumeOf(shown) + 1e-3f / static_cast<float>(_capacity) < _volume) {
        ++shown;
    }
    return shown;
}

void WaterSortFlaskMeshEffect::MarkGraphicDirty() {
    if (auto* graphic = gameObject()->GetComponent<Engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void WaterSortFlaskMeshEffect::ModifyMesh(VertexHelper& vh) {
    vh.Clear();
    const Engine::Rect r = rectTransform()->rect();
    // The world rotation comes as 0 to 360; the tangent and cosine of the
    // tilt are the same either way round.
    _angle = rectTransform()->eulerAngles().z;
    if (std::abs(_angle) < 1e-4f || std::abs(_angle - 360) < 1e-4f) {
        _angle = 0;
    }
    std::vector<float> levels(DrawnLayerCount());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] = std::min(VolumeOf(i + 1), _volume);
    }
    const WaterSortLiquidMesh mesh =
        WaterSortLiquidMeshes::Build(levels, r.width, r.height * MaxLayerSpace, _angle);
    const Vector2 origin{r.x, r.y};
    for (std::size_t i = 0; i < mesh.Quads.size(); ++i) {
        const WaterSortLiquidQuad& q = mesh.Quads[i];
        const Color c = _colors[i];
        const auto at = [&origin](Vector2 p) { return Vector2{origin.x + p.x, origin.y + p.y}; };
        Polygon quad;
        quad.Add({at(q.BL), q.UvBL});
        quad.Add({at(q.TL), q.UvTL});
        quad.Add({at(q.TR), q.UvTR});
        quad.Add({at(q.BR), q.UvBR});
        AddClipped(vh, quad, r, c);
    }
    const WaterSortLiquidSurface surface = WaterSortLiquidMeshes::TopSurface(mesh.Lines, r.width);
    if (surface.Visible) {
        AddClipped(vh, Surface(origin, surface, _angle), r, Lighter(_colors[levels.size() - 1]));
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
