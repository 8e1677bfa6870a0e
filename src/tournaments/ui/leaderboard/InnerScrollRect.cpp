/*
 * Decides at the start of each drag whether a board scrolls itself or passes the gesture to the
 * horizontal scroll around it. The choice made in OnBeginDrag is stored and then followed by
 * OnDrag and OnEndDrag, so one gesture never changes receiver halfway.
 */
#include "tournaments/ui/leaderboard/InnerScrollRect.h"

#include "engine/CopyDescription.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"

#include <cmath>

namespace Corvane::Tallyrun::Tournaments::Scroll {

void InnerScrollRect::DescribeCopy(Engine::CopyDescription<InnerScrollRect>& d) {
    d.Base<Engine::ScrollRect>();
}

void InnerScrollRect::InitOuterScroll(Engine::ScrollRect* parentScroll, ScrollSnap* parentScrollSnap) {
    _parentScroll = parentScroll;
    _parentScrollSnap = parentScrollSnap;
    // Set even when both pointers are null; sideways drags are then swallowed and move nothing.
    _isInited = true;
}

void InnerScrollRect::OnBeginDrag(Engine::PointerEventData& e) {
    if (_isInited) {
        const Engine::Vector2 moved{e.position.x - e.pressPosition.x, e.position.y - e.pressPosition.y};
        // Measured from the press point, with ties going to the board: a move of (12, -5) is
        // sideways, while (8, 8) scrolls vertically.
        _isHorizontal = std::fabs(moved.x) > std::fabs(moved.y);
    }
    if (RoutesToOuter()) {
        if (auto* outer = _parentScroll.Get()) {
            outer->OnBeginDrag(e);
        }
        if (auto* snap = _parentScrollSnap.Get()) {
            snap->OnBeginDrag(e);
        }
        return;
    }
    ScrollRect::OnBeginDrag(e);
    _onVerticalMove.Invoke();
}

void InnerScrollRect::OnDrag(Engine::PointerEventData& e) {
    if (RoutesToOuter()) {
        if (auto* outer = _parentScroll.Get()) {
            outer->OnDrag(e);
        }
        // The snapper hears only the start and end of a drag.
        return;
    }
    ScrollRect::OnDrag(e);
    _onVerticalMove.Invoke();
}

void InnerScrollRect::OnEndDrag(Engine::PointerEventData& e) {
    if (RoutesToOuter()) {
        if (auto* outer = _parentScroll.Get()) {
            outer->OnEndDrag(e);
        }
        if (auto* snap = _parentScrollSnap.Get()) {
            snap->OnEndDrag(e);
        }
        return;
    }
    ScrollRect::OnEndDrag(e);
}

} // namespace Corvane::Tallyrun::Tournaments::Scroll
