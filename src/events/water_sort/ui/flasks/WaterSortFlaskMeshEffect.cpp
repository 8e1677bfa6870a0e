#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskSurface.h"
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
// One ripple's travel round an ellipse.
constexpr float WaveSeconds = 0.4f;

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
// back by the flask's tilt of `degrees`. A `wave` above 0 ripples its rim
// by that share of `WaterSortFlaskMeshEffect::WaveDepth`, at `phase`.
// `lowerHalf`: only the half below its line, all that shows of an ellipse
// in the colour of the layer above it.
Polygon Ellipse(Vector2 origin, const WaterSortLiquidSurface& surface, float degrees, float wave, float phase,
                bool lowerHalf = false) {
    const Vector2 middle{origin.x + surface.Position.x, origin.y + surface.Position.y};
    const float rx = surface.Width / 2;
    const float ry = rx * WaterSortFlaskMeshEffect::SurfaceAspect;
    const float back = -degrees * std::numbers::pi_v<float> / 180;
    const Vector2 major{std::cos(back), std::sin(back)};
    const Vector2 minor{-major.y, major.x};
    Polygon ellipse;
    const int corners = lowerHalf ? SurfaceSegments / 2 + 1 : SurfaceSegments;
    for (int i = 0; i < corners; ++i) {
        const float a = lowerHalf
                            ? std::numbers::pi_v<float> * (1 + 2 * static_cast<float>(i) / SurfaceSegments)
                            : 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SurfaceSegments;
        const float u = rx * std::cos(a);
        const float v =
            ry * (std::sin(a) + wave * WaterSortFlaskMeshEffect::WaveDepth * std::sin(2 * a + phase));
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
        .Field(&WaterSortFlaskMeshEffect::_volume)
        .Reference(&WaterSortFlaskMeshEffect::_surface);
}

void WaterSortFlaskMeshEffect::Initialize(std::uint32_t capacity) {
    _capacity = std::max<std::uint32_t>(capacity, 1);
    if (!_surface.Get()) {
        _surface = WaterSortFlaskSurface::Make(gameObject());
    }
    MarkGraphicDirty();
}

void WaterSortFlaskMeshEffect::OnOrientationChanged() {
    if (WaterSortFlaskSurface* surface = _surface.Get()) {
        surface->OnOrientationChanged();
    }
    MarkGraphicDirty();
}

void WaterSortFlaskMeshEffect::Update() {
    const WaterSortFlaskSurface* surface = _surface.Get();
    const bool waving = surface && surface->IsWaving();
    if (waving || _wasWaving) {
        MarkGraphicDirty();
    }
    _wasWaving = waving;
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

float WaterSortFlaskMeshEffect::AddColorAnimated(float delay, std::uint32_t count) {
    const float seconds = LayerSeconds * static_cast<float>(count);
    _addColorAnimationDuration = std::max(_addColorAnimationDuration, seconds);
    ++_addColorAnimationCount;
    std::erase_if(_fills, [](const Engine::Coroutine& fill) { return !fill.IsRunning(); });
    if (Engine::Coroutine fill = StartCoroutine(CountDown(delay, seconds))) {
        _fills.push_back(fill);
    }
    return _addColorAnimationDuration;
}

void WaterSortFlaskMeshEffect::EndColorAnimation() {
    _addColorAnimationCount = std::max(_addColorAnimationCount - 1, 0);
    if (_addColorAnimationCount > 0) {
        return;
    }
    for (const Engine::Coroutine& fill : _fills) {
        StopCoroutine(fill);
    }
    _fills.clear();
    _addColorAnimationDuration = 0;
}

Engine::Routine WaterSortFlaskMeshEffect::CountDown(float delay, float seconds) {
    if (delay > 0) {
        co_yield Engine::WaitForSeconds{delay};
    }
    for (float elapsed = 0; elapsed <= seconds;) {
        // The liquid coming in keeps its surfaces waving.
        if (WaterSortFlaskSurface* surface = _surface.Get()) {
            surface->PlaySurfaceAnimation();
        }
        co_yield Engine::WaitForEndOfFrame{};
        const float frame = Engine::Time::deltaTime();
        elapsed += frame;
        _addColorAnimationDuration = std::max(_addColorAnimationDuration - frame, 0.0f);
    }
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
    const WaterSortFlaskSurface* wave = _surface.Get();
    const float height = wave ? wave->WaveHeight() : 0;
    const float phase = height > 0 ? Engine::Time::time() * 2 * std::numbers::pi_v<float> / WaveSeconds : 0;
    const WaterSortLiquidSurface surface = WaterSortLiquidMeshes::TopSurface(mesh.Lines, r.width);
    if (surface.Visible) {
        AddClipped(vh, Ellipse(origin, surface, _angle, height, phase), r,
                   Lighter(_colors[levels.size() - 1]));
    }
    // Each boundary in the colour of the layer above it: its lower half
    // bulges into the layer below.
    const std::vector<WaterSortLiquidSurface> boundaries =
        WaterSortLiquidMeshes::InternalSurfaces(mesh.Lines);
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        AddClipped(vh, Ellipse(origin, boundaries[i], _angle, height, phase, true), r, _colors[i + 1]);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
