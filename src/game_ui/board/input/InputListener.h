#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

namespace Corvane::Tallyrun::GameUi {

// Placed on the board's touch area, which holds the cell views, so a press
// on a cell reaches it with the cell as the hit. Raises one event per
// pointer notification, with the event system's own data. Because it takes
// the drags of its area, whatever scrolls the board must be handed them.
class InputListener final : public Engine::Behaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    using PointerEvent = Base::Event<Engine::PointerEventData&>;

    PointerEvent& Down() { return _down; }
    PointerEvent& Up() { return _up; }
    PointerEvent& BeginDrag() { return _beginDrag; }
    PointerEvent& Drag() { return _drag; }
    PointerEvent& EndDrag() { return _endDrag; }

    void OnPointerDown(Engine::PointerEventData& e) override { _down.Invoke(e); }
    void OnPointerUp(Engine::PointerEventData& e) override { _up.Invoke(e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { _beginDrag.Invoke(e); }
    void OnDrag(Engine::PointerEventData& e) override { _drag.Invoke(e); }
    void OnEndDrag(Engine::PointerEventData& e) override { _endDrag.Invoke(e); }

private:
    PointerEvent _down;
    PointerEvent _up;
    PointerEvent _beginDrag;
    PointerEvent _drag;
    PointerEvent _endDrag;
};

} // namespace Corvane::Tallyrun::GameUi
