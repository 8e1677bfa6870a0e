#pragma once

#include "engine/Transform.h"

#include <array>

namespace Corvane::Engine {

// The rect of a UI node, laid out in its parent's rect. The anchors are
// fractions of the parent rect; the pivot is a fraction of this rect;
// `anchoredPosition` places the pivot relative to the anchor reference point;
// `sizeDelta` is the size beyond the anchors' span. A span or size that would
// come out negative (min anchors above max, a large negative sizeDelta) is
// clamped to zero, so the rect is always defined.
class RectTransform final : public Transform {
public:
    static void DescribeCopy(CopyDescription<RectTransform>& d) { d.Base<Transform>(); }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, _localZ}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // The lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 value);
    // The upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const {
        return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
    }
    void SetOffsetMax(Vector2 value);
    // Stretches over the whole parent: anchors 0 to 1, no offsets.
    void Stretch();

    Rect rect() const { return LocalRect(); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
};

} // namespace Corvane::Engine
