/*
 * Holds the setters that place a rect in its parent and the corner queries that read the result.
 * The basic setters store and report through Changed or MovedFrom only when the value differs, so
 * setting the same value again reports nothing. The offset, stretch and edge setters go through
 * those basic ones, so a single call may report several changes in turn.
 */
#include "engine/RectTransform.h"

namespace Corvane::Engine {

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v != _anchorMin) {
        _anchorMin = v;
        Changed(Change::Resized);
    }
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != _anchorMax) {
        _anchorMax = v;
        Changed(Change::Resized);
    }
}

void RectTransform::SetPivot(Vector2 v) {
    if (v != _pivot) {
        _pivot = v;
        Changed(Change::Pivoted);
    }
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v != _anchoredPosition) {
        // MovedFrom runs with the new position already stored, so the old one has to be saved
        // first.
        const Vector2 before = _anchoredPosition;
        _anchoredPosition = v;
        MovedFrom(before);
    }
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition(v.xy());
    if (v.z != _localZ) {
        _localZ = v.z;
        Changed(Change::Turned);
    }
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != _sizeDelta) {
        _sizeDelta = v;
        Changed(Change::Resized);
    }
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // How far the lower-left corner must move, worked out before either setter changes the fields
    // it reads. With position 0, size 100 and pivot 0.5 the corner is at -50; asking for -30 gives
    // offset 20, size 80 and position 10, and the upper-right corner stays at 50.
    const Vector2 offset = value - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(_anchoredPosition + Vector2::Scale(offset, Vector2::one() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // The mirror case: the size grows by the offset and the pivot takes its share, so the
    // lower-left corner stays put.
    const Vector2 offset = value - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot));
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(_anchoredPosition + Vector2::Scale(offset, _pivot));
}

void RectTransform::Stretch() {
    SetAnchorMin(Vector2::zero());
    SetAnchorMax(Vector2::one());
    SetAnchoredPosition(Vector2::zero());
    SetSizeDelta(Vector2::zero());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.y, 0}};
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
    Vector2 sd = _sizeDelta;
    // The anchors' span already supplies part of the size. In a parent 800 wide with anchors 0.25
    // and 0.75, a width of 300 needs a delta of 300 - 400 = -100.
    sd[i] = size - p.size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Copies, so that the other axis keeps its values.
    Vector2 min = _anchorMin, max = _anchorMax, sd = _sizeDelta, ap = _anchoredPosition;
    min[axis] = anchor;
    max[axis] = anchor;
    sd[axis] = size;
    // Both anchors sit on the chosen edge, so the position is the pivot's distance from it,
    // negative from the top or right. Inset 10, size 100 and pivot 0.5 give -60 there, or 60 from
    // the left or bottom.
    ap[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchorMin(min);
    SetAnchorMax(max);
    SetSizeDelta(sd);
    SetAnchoredPosition(ap);
}

} // namespace Corvane::Engine
