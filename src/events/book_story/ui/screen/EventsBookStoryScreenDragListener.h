#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Vector2.h"

namespace Corvane::Tallyrun::Events::BookStory {

// A touch area over the book: a drag that ends raises its movement from
// where it began, in screen pixels. The page never follows the finger; the
// screen decides whether the movement was a swipe. Main thread.
class EventsBookStoryScreenDragListener final : public Engine::Behaviour,
                                                public Engine::IBeginDragHandler,
                                                public Engine::IDragHandler,
                                                public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryScreenDragListener>& d) {
        d.Base<Engine::Behaviour>();
    }

    Base::Event<float, float> Swiped;

    void OnBeginDrag(Engine::PointerEventData& e) override { _start = e.position; }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& e) override {
        Swiped.Invoke(e.position.x - _start.x, e.position.y - _start.y);
    }

private:
    Engine::Vector2 _start;
};

} // namespace Corvane::Tallyrun::Events::BookStory
