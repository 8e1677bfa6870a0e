/*
 * Builds a ribbon along a list of points, with a pair of vertices at each point and two triangles
 * between neighbouring pairs. PopulateMesh first brings the points into local space, then places
 * each pair across the line's direction, with width and colour taken from the point's place in the
 * list.
 */
#include "engine/image/LineRenderer.h"

#include "engine/Transform.h"

#include <cmath>

namespace Corvane::Engine {

void LineRenderer::DescribeCopy(CopyDescription<LineRenderer>& d) {
    d.Base<Graphic>()
        .Field(&LineRenderer::_positions)
        .Field(&LineRenderer::_useWorldSpace)
        .Field(&LineRenderer::_startWidth)
        .Field(&LineRenderer::_endWidth)
        .Field(&LineRenderer::_startColor)
        .Field(&LineRenderer::_endColor)
        .Field(&LineRenderer::_gradient);
}

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

Gradient LineRenderer::colorGradient() const {
    if (_gradient) {
        return *_gradient;
    }
    Gradient g;
    g.SetKeys({{_startColor, 0}, {_endColor, 1}}, {{_startColor.a, 0}, {_endColor.a, 1}});
    return g;
}

void LineRenderer::PopulateMesh(VertexHelper& vh) const {
    const std::size_t n = _positions.size();
    // A single point has no direction, and would make the division by n - 1 below a division by
    // zero.
    if (n < 2) {
        return;
    }
    std::vector<Vector2> points(n);
    const Matrix4x4 toLocal = _useWorldSpace ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p = _useWorldSpace ? toLocal.MultiplyPoint3x4(_positions[i]) : _positions[i];
        points[i] = {p.x, p.y};
    }
    const Gradient gradient = colorGradient();
    const Color tint = color();
    const int first = vh.currentVertCount();
    for (std::size_t i = 0; i < n; ++i) {
        // The side direction halves the turn between the two segments; a
        // sharp corner is not mitred further, so it narrows rather than spikes.
        const Vector2 prev = points[i > 0 ? i - 1 : i];
        const Vector2 next = points[i + 1 < n ? i + 1 : i];
        Vector2 d{next.x - prev.x, next.y - prev.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // When both neighbours coincide there is no direction, so the x axis is used instead of
        // dividing by zero.
        d = len > 0 ? Vector2{d.x / len, d.y / len} : Vector2{1, 0};
        // Counts points, not distance: the middle one of three is at 0.5 wherever it lies. Widths
        // 2 and 6 give 4 there, 2 to each side.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = (_startWidth + (_endWidth - _startWidth) * t) / 2;
        const Vector2 side{-d.y * half, d.x * half};
        const Color c = gradient.Evaluate(t) * tint;
        vh.AddVert({points[i].x + side.x, points[i].y + side.y, 0}, c, {t, 1});
        vh.AddVert({points[i].x - side.x, points[i].y - side.y, 0}, c, {t, 0});
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        // Each pair is shared by the segments on both sides, so the ribbon has no gaps at its
        // joints.
        const int a = first + 2 * i;
        vh.AddTriangle(a, a + 1, a + 3);
        vh.AddTriangle(a + 3, a + 2, a);
    }
}

} // namespace Corvane::Engine
