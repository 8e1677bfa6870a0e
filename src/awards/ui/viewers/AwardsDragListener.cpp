/*
 * Reports drags to subscribers as offsets from the press point, with start and end passing through
 * the same mirroring.
 */
#include "awards/ui/viewers/AwardsDragListener.h"

#include <cmath>

namespace Corvane::Awards::UI {

Engine::Vector2 AwardsDragListener::Delta(const Engine::PointerEventData& e) const {
    const Engine::Vector2 delta = e.position - e.pressPosition;
    if (IsRightToLeft && IsRightToLeft()) {
        return {-delta.x, -delta.y};
    }
    return delta;
}

void AwardsDragListener::OnBeginDrag(Engine::PointerEventData& e) {
    const Engine::Vector2 delta = Delta(e);
    // Set before the event goes out, so its handlers can read it; an exact diagonal counts as not
    // horizontal.
    _isHorizontal = std::fabs(delta.x) > std::fabs(delta.y);
    _dragStarted.Invoke(delta);
}

void AwardsDragListener::OnEndDrag(Engine::PointerEventData& e) {
    _dragEnded.Invoke(Delta(e));
}

} // namespace Corvane::Awards::UI
