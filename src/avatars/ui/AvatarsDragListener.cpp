/*
 * Turns the pointer's travel since the press into DragStarted and DragEnded, settling the
 * direction once, at the start.
 */
#include "avatars/ui/AvatarsDragListener.h"

#include <cmath>

namespace Corvane::Avatars {

void AvatarsDragListener::DescribeCopy(Engine::CopyDescription<AvatarsDragListener>& d) {
    d.Base<Engine::Behaviour>().Field(&AvatarsDragListener::_reversed);
}

Engine::Vector2 AvatarsDragListener::Delta(const Engine::PointerEventData& e) const {
    const Engine::Vector2 delta = e.position - e.pressPosition;
    return _reversed ? Engine::Vector2{-delta.x, -delta.y} : delta;
}

void AvatarsDragListener::OnBeginDrag(Engine::PointerEventData& e) {
    const Engine::Vector2 delta = Delta(e);
    // Set before the event, so handlers can already read it. An exact diagonal such as (10, 10)
    // counts as vertical.
    _isHorizontal = std::fabs(delta.x) > std::fabs(delta.y);
    DragStarted.Invoke(delta);
}

void AvatarsDragListener::OnEndDrag(Engine::PointerEventData& e) { DragEnded.Invoke(Delta(e)); }

} // namespace Corvane::Avatars
