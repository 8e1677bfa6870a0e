/*
 * Turns vertical drags, wheel notches and leftover drag speed into moves of the content's anchored
 * position, clamped to the ends of the view. The start of a drag fixes its direction; a horizontal
 * one goes to the parents or is dropped. Clamping reads cached bounds, so UpdateBounds has to run
 * before CalculateOffset. Moves pass through the virtual SetContentAnchoredPosition, where a
 * subclass can act before the content shifts. LateUpdate measures speed during a drag and spends
 * it as a fling afterwards.
 */
#include "awards/ui/scroller/VaneScrollRectV2.h"

#include "engine/Gamehost.h"
#include "engine/Matrix4x4.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Awards::UI {

using Engine::PointerEventData;
using Engine::Vector2;

namespace {

// Compares the squared distance, so points less than 0.00001 units apart count as equal.
bool Same(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
bool Same(const Engine::Rect& a, const Engine::Rect& b) {
    return Same(a.position(), b.position()) && Same(a.size(), b.size());
}

} // namespace

void VaneScrollRectV2::DescribeCopy(Engine::CopyDescription<VaneScrollRectV2>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&VaneScrollRectV2::_content)
        .Reference(&VaneScrollRectV2::_viewport)
        .Reference(&VaneScrollRectV2::_parentScroll)
        .Reference(&VaneScrollRectV2::_parentDragListener)
        .Field(&VaneScrollRectV2::_inertia)
        .Field(&VaneScrollRectV2::_decelerationRate)
        .Field(&VaneScrollRectV2::_scrollSensitivity)
        .Field(&VaneScrollRectV2::UseParentsComponents)
        .Field(&VaneScrollRectV2::ScrollIndex);
}

Engine::RectTransform* VaneScrollRectV2::Viewport() const {
    Engine::RectTransform* viewport = _viewport.Get();
    return viewport ? viewport : rectTransform();
}

// The flag is what enables forwarding; with it set and both parents null, a horizontal drag has no
// effect.
void VaneScrollRectV2::SetParentCompoments(Engine::ScrollRect* parentScroll,
                                           Engine::Behaviour* parentDragListener) {
    UseParentsComponents = true;
    _parentScroll = parentScroll;
    _parentDragListener = parentDragListener;
}

void VaneScrollRectV2::SetParentCompomentsNull() {
    UseParentsComponents = false;
    _parentScroll = nullptr;
    _parentDragListener = nullptr;
}

// Brings the content's corners into the viewport's local space, where both rectangles can be
// compared. The result is a snapshot: it is stale once the content moves or changes size.
void VaneScrollRectV2::UpdateBounds() {
    Engine::RectTransform* view = Viewport();
    Engine::RectTransform* content = _content.Get();
    _viewBounds = view->rect();
    if (!content) {
        _contentBounds = {};
        return;
    }
    const Engine::Matrix4x4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (const Engine::Vector3& corner : content->GetLocalCorners()) {
        const Engine::Vector3 p = toView.MultiplyPoint3x4(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view is as large as the view, placed by its
    // pivot, so a short list stays at its top.
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = hi[axis] - lo[axis];
        const float viewSize = _viewBounds.size()[axis];
        if (size < viewSize) {
            // For a 600 high view, 400 high content and pivot y 1, diff is 200: the lower edge
            // drops by 200 and the upper edge stays.
            const float diff = viewSize - size;
            lo[axis] -= diff * pivot[axis];
            hi[axis] += diff * (1 - pivot[axis]);
        }
    }
    _contentBounds = {lo, hi - lo};
}

// Y grows upwards. With the view from -600 to 0 and content from -1000 to 0, a delta of -30 opens
// a gap of 30 at the top and returns +30, cancelling the move. A delta of 500 lifts the content's
// bottom to -500 and returns -100, so 400 of it remains.
Vector2 VaneScrollRectV2::CalculateOffset(Vector2 delta) const {
    const float topGap = _viewBounds.max().y - (_contentBounds.max().y + delta.y);
    const float bottomGap = _viewBounds.min().y - (_contentBounds.min().y + delta.y);
    if (topGap > 0.001f) {
        return {0, topGap};
    }
    if (bottomGap < -0.001f) {
        return {0, bottomGap};
    }
    return {};
}

// Measured in the viewport because it stays put while the content moves; in content space each
// move would shift the cursor reading itself.
Vector2 VaneScrollRectV2::LocalCursor(Vector2 screen) const {
    return Viewport()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

// Phase 0 is begin, 1 is drag and anything else is end. A parent without the matching handler
// interface is passed over.
void VaneScrollRectV2::ForwardToParents(PointerEventData& e, int phase) {
    Engine::Behaviour* listener = _parentDragListener.Get();
    for (Engine::Behaviour* parent : {static_cast<Engine::Behaviour*>(_parentScroll.Get()), listener}) {
        if (!parent) {
            continue;
        }
        if (phase == 0) {
            if (auto* handler = dynamic_cast<Engine::IBeginDragHandler*>(parent)) {
                handler->OnBeginDrag(e);
            }
        } else if (phase == 1) {
            if (auto* handler = dynamic_cast<Engine::IDragHandler*>(parent)) {
                handler->OnDrag(e);
            }
        } else if (auto* handler = dynamic_cast<Engine::IEndDragHandler*>(parent)) {
            handler->OnEndDrag(e);
        }
    }
}

void VaneScrollRectV2::OnBeginDrag(PointerEventData& e) {
    const Vector2 moved = e.position - e.pressPosition;
    // Decided once per drag from the distance since the press; a tie counts as vertical. The flag
    // outlives the drag, and LateUpdate reads it too.
    IsHorizontal = std::fabs(moved.x) > std::fabs(moved.y);
    if (IsHorizontal) {
        if (UseParentsComponents) {
            ForwardToParents(e, 0);
        }
        return;
    }
    if (e.button != PointerEventData::InputButton::Left || !_content.Get()) {
        return;
    }
    UpdateBounds();
    // Starts from the press, not the current position, so the distance covered before the drag was
    // recognised is made up on the first OnDrag.
    _pointerStartLocalCursor = LocalCursor(e.pressPosition);
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void VaneScrollRectV2::OnDrag(PointerEventData& e) {
    if (IsHorizontal) {
        if (UseParentsComponents) {
            ForwardToParents(e, 1);
        }
        return;
    }
    if (!_dragging || e.button != PointerEventData::InputButton::Left || !_content.Get()) {
        return;
    }
    UpdateBounds();
    // Worked out from the start of the drag, not the last event. After pulling 50 units past an
    // end, the pointer has to come back 50 before the content moves again.
    const Vector2 target = _contentStartPosition + (LocalCursor(e.position) - _pointerStartLocalCursor);
    SetContentAnchoredPosition(target + CalculateOffset(target - _content->anchoredPosition()));
}

void VaneScrollRectV2::OnEndDrag(PointerEventData& e) {
    if (IsHorizontal) {
        if (UseParentsComponents) {
            ForwardToParents(e, 2);
        }
        return;
    }
    if (e.button == PointerEventData::InputButton::Left) {
        // From here LateUpdate is free to play out the measured velocity.
        _dragging = false;
    }
}

void VaneScrollRectV2::OnScroll(PointerEventData& e) {
    if (!_content.Get()) {
        return;
    }
    UpdateBounds();
    const Vector2 wheel = e.scrollDelta;
    // The stronger wheel axis wins. With sensitivity 40, a y of -1 gives +40, which lifts the
    // content and shows what lies further down.
    const float dy = (std::fabs(wheel.x) > std::fabs(wheel.y) ? wheel.x : -wheel.y) * _scrollSensitivity;
    // A NaN would pass both gap tests in CalculateOffset and end up as the content's position.
    if (!std::isfinite(dy)) {
        return;
    }
    const Vector2 current = _content->anchoredPosition();
    const Vector2 target{current.x, current.y + dy};
    SetContentAnchoredPosition(target + CalculateOffset(target - current));
    UpdateBounds();
}

void VaneScrollRectV2::SetContentAnchoredPosition(Vector2 position) {
    Engine::RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    const Vector2 current = content->anchoredPosition();
    position.x = current.x;
    if (position.y == current.y) {
        return;
    }
    content->SetAnchoredPosition(position);
    // Refreshed before the event, so listeners and the next clamp see the moved content.
    UpdateBounds();
    OnContentPositionUpdate();
}

void VaneScrollRectV2::LateUpdate() {
    Engine::RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    UpdateBounds();
    const float dt = Engine::Gamehost::Current().unscaledDeltaTime();
    // Non-zero when the content or view changed size and left a gap; that is corrected below even
    // with no velocity.
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
        const Vector2 current = content->anchoredPosition();
        Vector2 position = current;
        if (_inertia && !IsHorizontal) {
            // The rate is the share of speed left after one second: at 0.135, 1000 units per
            // second falls to 135. Scaling by dt in the exponent keeps this independent of frame
            // rate, and the cutoff below 1 ends the fling.
            _velocity.y *= std::pow(_decelerationRate, dt);
            if (std::fabs(_velocity.y) < 1) {
                _velocity.y = 0;
            }
            position.y += _velocity.y * dt;
        } else {
            _velocity = {};
        }
        position += CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
        // Listeners ran during the move and may have set another content.
        content = _content.Get();
    }
    if (_dragging && _inertia && dt > 0) {
        const Vector2 frameVelocity = (content->anchoredPosition() - _prevPosition) / dt;
        // Smooths the speed over frames: at dt 0.02 the weight is 0.2, so a first frame at 500
        // gives 100. From dt 0.1 up, the frame's speed is taken whole.
        _velocity = _velocity + (frameVelocity - _velocity) * std::clamp(10 * dt, 0.0f, 1.0f);
    }
    if (Same(_viewBounds, _prevViewBounds) && Same(_contentBounds, _prevContentBounds) &&
        Same(content->anchoredPosition(), _prevPosition)) {
        return;
    }
    // Stored last, because the velocity above needs the previous frame's position.
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _prevPosition = content->anchoredPosition();
}

} // namespace Corvane::Awards::UI
