/*
 * Moves a content rect within a view by dragging, by wheel and by leftover velocity. Moves go
 * through SetContentAnchoredPosition, which holds locked axes still and raises the change event.
 * CalculateOffset tells how far a proposed move overshoots, using the boxes Bounds measures in the
 * view's local space. OnBeginDrag records the start that OnDrag measures from; LateUpdate gathers
 * velocity during the drag and afterwards coasts or springs back.
 */
#include "engine/ScrollRect.h"

#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

// Lists the settings and the two linked transforms; drag state, velocity and the change event are
// not among them.
void ScrollRect::DescribeCopy(CopyDescription<ScrollRect>& d) {
    d.Base<Behaviour>()
        .Reference(&ScrollRect::_content)
        .Reference(&ScrollRect::_viewport)
        .Field(&ScrollRect::_horizontal)
        .Field(&ScrollRect::_vertical)
        .Field(&ScrollRect::_movementType)
        .Field(&ScrollRect::_elasticity)
        .Field(&ScrollRect::_inertia)
        .Field(&ScrollRect::_decelerationRate)
        .Field(&ScrollRect::_scrollSensitivity);
}

RectTransform* ScrollRect::ViewRect() const {
    RectTransform* viewport = _viewport.Get();
    return viewport ? viewport : rectTransform();
}

// Needs content to be set, which the callers check first. The corners are taken into view space
// one by one, so scaled or rotated content still yields an upright box.
void ScrollRect::Bounds(Rect& contentBounds, Rect& view) const {
    RectTransform* viewRect = ViewRect();
    RectTransform* moved = content();
    view = viewRect->rect();
    const Matrix4x4 toView = viewRect->worldToLocalMatrix() * moved->localToWorldMatrix();
    // Starts as an inside-out box, so the first corner sets both ends.
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (const Vector3& c : moved->GetLocalCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is kept inside it, aligned by its pivot.
    const Vector2 pivot = moved->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = hi[axis] - lo[axis];
        const float viewSize = view.size()[axis];
        // With a view of 100, content of 60 and pivot 1, the low end drops by 40 and the high end
        // stays. The box now equals the view in size, which leaves nothing to scroll.
        if (size < viewSize) {
            const float diff = viewSize - size;
            lo[axis] -= diff * pivot[axis];
            hi[axis] += diff * (1 - pivot[axis]);
        }
    }
    contentBounds = {lo, hi - lo};
}

// Returns the correction to add to a move, zero on locked axes. With a view from 0 to 100 and
// content from 0 to 300, a delta of 30 leaves a gap of 30 at the low edge, so the offset is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || !content()) {
        return offset;
    }
    Rect content;
    Rect view;
    Bounds(content, view);
    Vector2 lo = content.min();
    Vector2 hi = content.max();
    const bool moves[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) {
            continue;
        }
        lo[axis] += delta[axis];
        hi[axis] += delta[axis];
        // One edge is enough to test: Bounds makes the box at least as large as the view, so it
        // cannot fall short at both ends.
        if (lo[axis] > view.min()[axis]) {
            offset[axis] = view.min()[axis] - lo[axis];
        } else if (hi[axis] < view.max()[axis]) {
            offset[axis] = view.max()[axis] - hi[axis];
        }
    }
    return offset;
}

namespace {
// Dampens an overshoot so that it nears viewSize but never reaches it, keeping its sign. An
// overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
} // namespace

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!_horizontal) {
        position.x = content()->anchoredPosition().x;
    }
    if (!_vertical) {
        position.y = content()->anchoredPosition().y;
    }
    // Compared after the locked axes are restored, so a move along a locked axis alone raises no
    // event.
    if (position != content()->anchoredPosition()) {
        content()->SetAnchoredPosition(position);
        _onValueChanged.Invoke(normalizedPosition());
    }
}

// Takes the screen point as a world point with z 0 before bringing it into the view's space.
Vector2 ScrollRect::LocalCursor(Vector2 screen) const {
    return ViewRect()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    (void)e;
    // Stops any coasting already when a drag may follow, without waiting for it to begin.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) {
        return;
    }
    // From where the press began, so the content stays under the finger
    // instead of lagging by the drag threshold.
    _pointerStartLocal = LocalCursor(e.pressPosition);
    _contentStartPosition = content()->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !isActiveAndEnabled() || !content()) {
        return;
    }
    const Vector2 pointerDelta = LocalCursor(e.position) - _pointerStartLocal;
    // Measured from the start of the drag, not from the last event, so edge corrections do not
    // pile up.
    Vector2 position = _contentStartPosition + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewRect()->rect().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // The position has just been put back on the edge; this lets part of the overshoot
                // return. An offset of -100 in a view of 200 leaves the content about 43 past the
                // edge.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    (void)e;
    // The velocity is kept, for LateUpdate to coast on.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) {
        return;
    }
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    // When only one axis scrolls, a stronger wheel movement on the other drives it: a delta of (3,
    // -1) on a vertical list scrolls y by 3.
    if (_vertical && !_horizontal && std::fabs(delta.x) > std::fabs(delta.y)) {
        delta.y = delta.x;
    }
    if (_horizontal && !_vertical && std::fabs(delta.y) > std::fabs(delta.x)) {
        delta.x = delta.y;
    }
    Vector2 position = content()->anchoredPosition() + delta * _scrollSensitivity * 20.0f;
    // Only Clamped is held at the edge here; Elastic may overshoot and is drawn back by
    // LateUpdate.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content()->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content()) {
        return;
    }
    Gamehost& host = Gamehost::Current();
    const float dt = host.unscaledDeltaTime();
    // A zero delta asks how far the content is out of bounds where it stands.
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
        Vector2 position = content()->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                // Spring back over about `elasticity` seconds.
                const float t = _elasticity <= 0 ? 1.0f : std::min(1.0f, dt / _elasticity);
                // Each frame removes a share of what remains: with dt 0.02 and elasticity 0.1 the
                // share is 0.2, so 100 becomes 80, then 64. The cap at 1 prevents overshooting on
                // a long frame, and an elasticity of 0 snaps back at once.
                position[axis] += offset[axis] * t;
                _velocity[axis] = 0;
            } else if (_inertia) {
                // The rate is what remains after one second, so the decay does not depend on frame
                // rate: at 0.25, half a second leaves half, in one frame or in two.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                // Repeated multiplication would leave a tiny velocity lingering, so anything below
                // 1 unit per second counts as stopped.
                if (std::fabs(_velocity[axis]) < 1) {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content()->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // A dt of 0 would divide by zero. The blend smooths out jerks: at dt 0.02 a fifth of the
    // newest speed is taken in.
    if (_dragging && _inertia && dt > 0) {
        const Vector2 v = (content()->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, v, dt * 10);
    }
    // Recorded on frames without a drag too, so the first dragged frame measures only its own
    // movement.
    _prevPosition = content()->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // Drag events that still arrive after re-enabling are ignored until a new drag begins.
    _dragging = false;
    _velocity = {};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content()) {
        return {};
    }
    Rect content;
    Rect view;
    Bounds(content, view);
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The result is 0 with the content's low edge on the view's and 1 with the high edges
        // together. Content from -150 to 150 in a view from 0 to 100 has a range of 200 and gives
        // 0.75. Without a range there is nothing to divide by, so the answer is just 0 or 1.
        const float range = content.size()[axis] - view.size()[axis];
        out[axis] = range <= 0.0001f ? (view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f)
                                     : (view.min()[axis] - content.min()[axis]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content()) {
        return;
    }
    Rect bounds;
    Rect view;
    Bounds(bounds, view);
    Vector2 position = content()->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.size()[axis] - view.size()[axis];
        if (range <= 0) {
            continue;
        }
        // The inverse of normalizedPosition: 0.75 with a range of 200 puts the low edge 150 below
        // the view's. The value is not limited to 0 to 1, and an axis without range stays where it
        // is.
        const float wantedMin = view.min()[axis] - value[axis] * range;
        position[axis] += wantedMin - bounds.min()[axis];
    }
    SetContentAnchoredPosition(position);
}

} // namespace Corvane::Engine
