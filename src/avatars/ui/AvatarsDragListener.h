#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Vector2.h"

namespace Corvane::Avatars {

// Tells the tab pager which way a drag over the lists went: the pointer's
// move from its press, at the drag's start and end. In a right-to-left
// language both components are negated, so a swipe to the left turns back.
class AvatarsDragListener final : public Engine::Behaviour,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsDragListener>& d);

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& e) override;
    // The current or last drag was more horizontal than vertical.
    bool IsHorizontal() const { return _isHorizontal; }
    void SetReversed(bool reversed) { _reversed = reversed; }

    Base::Event<Engine::Vector2> DragStarted;
    Base::Event<Engine::Vector2> DragEnded;

private:
    Engine::Vector2 Delta(const Engine::PointerEventData& e) const;

    bool _isHorizontal = false;
    bool _reversed = false;
};

} // namespace Corvane::Avatars
