#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::Tallyrun::Events::BookStory {

class EventsBookStoryScreenDragListener;

// The touch area over a finished page's story. A drag whose first movement
// is mostly vertical scrolls the story and never turns a page; any other
// drag leaves the story still and reaches the book's swipe listener, as if
// the story were not there. Main thread.
class EventsBookStoryScrollArea final : public Engine::Behaviour,
                                        public Engine::IInitializePotentialDragHandler,
                                        public Engine::IBeginDragHandler,
                                        public Engine::IDragHandler,
                                        public Engine::IEndDragHandler,
                                        public Engine::IScrollHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryScrollArea>& d);

    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<EventsBookStoryScreenDragListener> _swipes;
    float _scrollYMinDetection = 0.7f;
    float _scrollXMaxDetection = 0.7f;

    // Raised once a drag has become a scroll.
    Base::Event<> ScrollStarted;

    void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnScroll(Engine::PointerEventData& e) override;

private:
    bool _wasScrollingChecked = false;
    bool _isScrolling = false;
};

} // namespace Corvane::Tallyrun::Events::BookStory
