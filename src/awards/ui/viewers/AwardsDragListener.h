#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

#include <functional>

namespace Corvane::Awards::UI {

// Reports where a drag over the awards pages began and ended, as the
// pointer's offset from the press. Right to left (`IsRightToLeft` answers
// true) both offsets are mirrored, so that a swipe follows the layout.
class AwardsDragListener final : public Engine::Behaviour,
                                 public Engine::IBeginDragHandler,
                                 public Engine::IDragHandler,
                                 public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsDragListener>& d) {
        d.Base<Engine::Behaviour>().Field(&AwardsDragListener::IsRightToLeft);
    }

    std::function<bool()> IsRightToLeft;

    Base::Event<Engine::Vector2>& DragStarted() { return _dragStarted; }
    Base::Event<Engine::Vector2>& DragEnded() { return _dragEnded; }
    // The last drag began more across than along.
    bool IsHorizontal() const { return _isHorizontal; }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& e) override;

private:
    Engine::Vector2 Delta(const Engine::PointerEventData& e) const;

    Base::Event<Engine::Vector2> _dragStarted;
    Base::Event<Engine::Vector2> _dragEnded;
    bool _isHorizontal = false;
};

} // namespace Corvane::Awards::UI
