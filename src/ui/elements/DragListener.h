#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

namespace Corvane::UiElements {

// Tells when a drag that began on its object starts and ends; moves raise
// nothing (the drag handler is there only so that the object takes drags).
class DragListener : public Engine::Behaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<DragListener>& d) { d.Base<Engine::Behaviour>(); }

    Base::Event<> DragStarted;
    Base::Event<> DragEnded;

    void OnBeginDrag(Engine::PointerEventData&) override { DragStarted.Invoke(); }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override { DragEnded.Invoke(); }
};

} // namespace Corvane::UiElements
