/*
 * Shares one drag between the story's scroll view and the book's swipe listener. Both hear of its
 * beginning, the first OnDrag settles which of them it belongs to, and that verdict holds until
 * OnEndDrag clears it. Wheel scrolling goes straight to the scroll view and touches none of this
 * state.
 */
#include "events/book_story/ui/screen/EventsBookStoryScrollArea.h"

#include "engine/CopyDescription.h"
#include "engine/ScrollRect.h"
#include "events/book_story/ui/screen/BookPagesData.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenDragListener.h"

namespace Corvane::Tallyrun::Events::BookStory {

void EventsBookStoryScrollArea::DescribeCopy(Engine::CopyDescription<EventsBookStoryScrollArea>& d) {
    using A = EventsBookStoryScrollArea;
    d.Base<Engine::Behaviour>()
        .Reference(&A::_scrollRect)
        .Reference(&A::_swipes)
        .Field(&A::_scrollYMinDetection)
        .Field(&A::_scrollXMaxDetection);
}

void EventsBookStoryScrollArea::OnInitializePotentialDrag(Engine::PointerEventData& e) {
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->OnInitializePotentialDrag(e);
    }
}

void EventsBookStoryScrollArea::OnBeginDrag(Engine::PointerEventData& e) {
    _wasScrollingChecked = false;
    _isScrolling = false;
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->OnBeginDrag(e);
    }
    // The listener notes its start point here, before the drag's kind is known; without this a
    // later swipe would be measured from an older drag's start.
    if (EventsBookStoryScreenDragListener* swipes = _swipes.Get()) {
        swipes->OnBeginDrag(e);
    }
}

void EventsBookStoryScrollArea::OnDrag(Engine::PointerEventData& e) {
    // Judged once, on the first movement alone: a drag that sets out sideways and then turns down
    // stays a swipe.
    if (!_wasScrollingChecked) {
        _wasScrollingChecked = true;
        _isScrolling = BookScreenModel::IsScrollGesture(e.delta.x, e.delta.y, _scrollYMinDetection,
                                                        _scrollXMaxDetection);
        if (_isScrolling) {
            ScrollStarted.Invoke();
        }
    }
    if (_isScrolling) {
        if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
            scroll->OnDrag(e);
        }
    }
}

void EventsBookStoryScrollArea::OnEndDrag(Engine::PointerEventData& e) {
    // Kept before the reset below, since the swipe listener must not get the end of a scroll.
    const bool scrolled = _isScrolling;
    _wasScrollingChecked = false;
    _isScrolling = false;
    // The scroll view was told of the beginning, so it gets the end even when no movement was
    // passed on.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->OnEndDrag(e);
    }
    if (EventsBookStoryScreenDragListener* swipes = _swipes.Get(); swipes && !scrolled) {
        swipes->OnEndDrag(e);
    }
}

void EventsBookStoryScrollArea::OnScroll(Engine::PointerEventData& e) {
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->OnScroll(e);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
