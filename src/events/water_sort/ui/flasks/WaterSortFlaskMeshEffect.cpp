#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/water_sort/ui/flasks/WaterSortLiquidMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using Engine::Color;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::VertexHelper;

constexpr int SurfaceSegments = 16;

Color Lighter(Color c) { return {c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, c.a}; }

// The ellipse lies level in the world: in the flask's space it is turned
// back by the flask's tilt of `degrees`.
void AddSurface(VertexHelper& vh, Vector2 origin, const WaterSortLiquidSurface& surface, float degrees, Color color) {
    const int centre = vh.currentVertCount();
    const Vector2 middle{origin.x + surface.Position.x, origin.y + surface.Position.y};
    vh.AddVert({middle.x, middle.y, 0}, color, {0.5f, 0.5f});
    const float rx = surface.Width / 2;
    const float ry = rx * WaterSortFlaskMeshEffect::SurfaceAspect;
    const float back = -degrees * std::numbers::pi_v<float> / 180;
    const Vector2 major{std::cos(back), std::sin(back)};
    const Vector2 minor{-major.y, major.x};
    for (int i = 0; i < SurfaceSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SurfaceSegments;
        const float u = rx * std::cos(a);
        const float v = ry * std::sin(a);
        vh.AddVert({middle.x + u * major.x + v * minor.x, middle.y + u * major.y + v * minor.y, 0}, color,
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < SurfaceSegments; ++i) {
        vh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % SurfaceSegments);
    }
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
        const auto at = [&origin](Vector2 p) { return Engine::Vector3{origin.x + p.x, origin.y + p.y, 0}; };
        const UIVertex quad[4] = {
            {at(q.BL), c, q.UvBL}, {at(q.TL), c, q.UvTL}, {at(q.TR), c, q.UvTR}, {at(q.BR), c, q.UvBR}};
        vh.AddQuad(quad);
    }
    const WaterSortLiquidSurface surface = WaterSortLiquidMeshes::TopSurface(mesh.Lines, r.width);
    if (surface.Visible) {
        AddSurface(vh, origin, surface, _angle, Lighter(_colors[levels.size() - 1]));
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
