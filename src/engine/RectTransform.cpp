#include "engine/RectTransform.h"

namespace Corvane::Engine {

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
}

void RectTransform::Stretch() {
    _anchorMin = Vector2::zero();
    _anchorMax = Vector2::one();
    _anchoredPosition = Vector2::zero();
    _sizeDelta = Vector2::zero();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) {
        c = m.MultiplyPoint3x4(c);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect p = ParentRect();
    _sizeDelta[i] = size - p.size()[i] * (_anchorMax[i] - _anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    _anchoredPosition[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
}

} // namespace Corvane::Engine
