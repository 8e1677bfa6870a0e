/*
 * Replaces the graphic's mesh by a fan round the rect's centre and rings of quads outside it.
 * Vertex 0 is the centre and each later stop appends its ring, so the index arithmetic in
 * ModifyMesh relies on vertices being added in exactly that order. The themed subclass fills its
 * stops through the shared theme life.
 */
#include "ui/elements/gradients/VaneBaseRadialGradientMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/elements/gradients/GradientMesh.h"
#include "ui/elements/gradients/VaneBaseGradientMeshEffect.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UiElements {

void VaneBaseRadialGradientMeshEffect::MarkGraphicDirty() {
    GradientMesh::MarkGraphicDirty(*this);
}

void VaneBaseRadialGradientMeshEffect::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    const std::vector<VaneGradientPoint> points = GetGradientData();
    const std::uint32_t count = GetPointsCount();
    if (points.size() < 2 || count <= 2) {
        return;
    }
    const int n = static_cast<int>(count);
    const Engine::Rect r = rectTransform()->rect();
    const float hw = r.width / 2, hh = r.height / 2;
    const float cx = r.x + hw, cy = r.y + hh;
    const auto texture = GradientMesh::FirstTexture(vh);
    vh.Clear();
    vh.SetTexture(texture);
    constexpr float toRadians = 3.14159265358979f / 180.0f;
    const float step = 360.0f / static_cast<float>(n);
    vh.AddVert({cx, cy, 0}, GradientMesh::ToBytes(points[0].Color));
    for (std::size_t s = 1; s < points.size(); ++s) {
        const float p = std::clamp(points[s].Position, 0.0f, 1.0f);
        const Engine::Color c = GradientMesh::ToBytes(points[s].Color);
        // With n = 8 the rings start at 1, 9, 17, and for the ring at 9 below is 1. The first ring
        // has only the centre beneath it.
        const int ring = 1 + static_cast<int>(s - 1) * n;
        const int below = s == 1 ? 0 : ring - n;
        for (int j = 0; j < n; ++j) {
            const float theta = static_cast<float>(j) * step * toRadians;
            // Picks the ellipse parameter whose point is seen from the centre at angle theta, so
            // the spokes stay evenly spaced by angle; theta itself would bunch them towards the
            // longer axis.
            const float phi = std::atan2(hw * std::sin(theta), hh * std::cos(theta));
            vh.AddVert({cx + p * hw * std::cos(phi), cy + p * hh * std::sin(phi), 0}, c);
            if (j == 0) {
                continue;
            }
            if (s == 1) {
                // The centre is named twice, so the quad's second triangle is empty.
                GradientMesh::AddQuad(vh, 0, ring + j, ring + j - 1, 0);
            } else {
                GradientMesh::AddQuad(vh, below + j, ring + j, ring + j - 1, below + j - 1);
            }
        }
        // Closes the gap between the last and first vertices, which the loop skipped at j = 0.
        if (s == 1) {
            GradientMesh::AddQuad(vh, 0, ring, ring + n - 1, 0);
        } else {
            GradientMesh::AddQuad(vh, below, ring, ring + n - 1, below + n - 1);
        }
    }
}

void VaneThemedRadialGradientMeshEffect::UpdateGradientPointsList() {
    if (Scriptable) {
        _points = ResolveThemedStops(Scriptable->Points);
    }
}

} // namespace Corvane::UiElements
