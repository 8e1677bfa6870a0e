/*
 * Draws a horizontal or vertical gradient by discarding the graphic's mesh and laying a strip of
 * quads over its rect. ModifyMesh asks the subclass for stops and type: the plain one reads its
 * asset at each build, while the themed one serves a list filled by the callbacks of its
 * ThemedGradientLife. The old mesh's uv range and texture have to be read before the mesh is
 * cleared.
 */
#include "ui/elements/gradients/VaneBaseGradientMeshEffect.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/gradients/GradientMesh.h"

#include <algorithm>
#include <limits>

namespace Corvane::UiElements {

void VaneBaseGradientMeshEffect::MarkGraphicDirty() {
    GradientMesh::MarkGraphicDirty(*this);
}

void VaneBaseGradientMeshEffect::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    const std::vector<VaneGradientPoint> points = GetGradientData();
    if (points.size() < 2) {
        return;
    }
    const VaneGradientType type = GetGradientType();
    // Checked before Clear, so an unknown type throws while the old mesh is still whole.
    if (type != VaneGradientType::HorizontalLinear && type != VaneGradientType::VerticalLinear) {
        throw Base::ArgumentOutOfRangeException("type");
    }
    const Engine::Rect r = rectTransform()->rect();
    constexpr float big = std::numeric_limits<float>::max();
    // The range starts inside out, so the first vertex sets both ends.
    Engine::Vector2 uvMin{big, big};
    Engine::Vector2 uvMax{-big, -big};
    for (const Engine::UIVertex& v : vh.vertices()) {
        uvMin = {std::min(uvMin.x, v.uv0.x), std::min(uvMin.y, v.uv0.y)};
        uvMax = {std::max(uvMax.x, v.uv0.x), std::max(uvMax.y, v.uv0.y)};
    }
    const auto texture = GradientMesh::FirstTexture(vh);
    vh.Clear();
    vh.SetTexture(texture);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Two stops at the same position give a band of no width, which shows as a hard colour
        // edge.
        const float p = std::clamp(points[i].Position, 0.0f, 1.0f);
        const Engine::Color c = GradientMesh::ToBytes(points[i].Color);
        if (type == VaneGradientType::HorizontalLinear) {
            const float x = r.x + r.width * p;
            const float u = uvMin.x + (uvMax.x - uvMin.x) * p;
            vh.AddVert({x, r.y, 0}, c, {u, uvMin.y});
            vh.AddVert({x, r.y + r.height, 0}, c, {u, uvMax.y});
        } else {
            const float y = r.y + r.height * p;
            const float v = uvMin.y + (uvMax.y - uvMin.y) * p;
            vh.AddVert({r.x, y, 0}, c, {uvMin.x, v});
            vh.AddVert({r.x + r.width, y, 0}, c, {uvMax.x, v});
        }
        if (i > 0) {
            // Stop i owns vertices 2i and 2i + 1. For i = 1, a is 2 and the quad is 0, 1, 3, 2,
            // which walks round the band's outline.
            const int a = static_cast<int>(2 * i);
            GradientMesh::AddQuad(vh, a - 2, a - 1, a + 1, a);
        }
    }
}

std::vector<VaneGradientPoint> VaneGradientMeshEffect::GetGradientData() {
    return Scriptable ? Scriptable->Points : std::vector<VaneGradientPoint>{};
}

VaneGradientType VaneGradientMeshEffect::GetGradientType() {
    return Scriptable ? Scriptable->Type : VaneGradientType::HorizontalLinear;
}

std::vector<VaneGradientPoint> ResolveThemedStops(const std::vector<VaneThemedGradientPoint>& keys) {
    std::vector<VaneGradientPoint> points;
    points.reserve(keys.size());
    for (const VaneThemedGradientPoint& key : keys) {
        // A key without a colour still yields a stop, so the list keeps its length and positions.
        points.emplace_back(
            key.Position,
            Localization::ThemeManager::GetColorStatic(key.ColorKey).value_or(Engine::Color::clear()));
    }
    return points;
}

void VaneThemedGradientMeshEffect::SetDataScriptable(
    std::shared_ptr<const VaneThemedGradientScriptable> value) {
    _dataScriptable = std::move(value);
    _life.UpdateData();
}

std::vector<VaneGradientPoint> VaneThemedGradientMeshEffect::GetGradientData() {
    _life.EnsureInitialized();
    return _points;
}

VaneGradientType VaneThemedGradientMeshEffect::GetGradientType() {
    return _dataScriptable ? _dataScriptable->Type : VaneGradientType::HorizontalLinear;
}

void VaneThemedGradientMeshEffect::OnUpdateData() {
    // The stops are refreshed before the request, so the build that follows finds the new colours.
    UpdateGradientPointsList();
    MarkGraphicDirty();
}

void VaneThemedGradientMeshEffect::UpdateGradientPointsList() {
    // Without an asset _points stays as it was.
    if (_dataScriptable) {
        _points = ResolveThemedStops(_dataScriptable->Points);
    }
}

} // namespace Corvane::UiElements
