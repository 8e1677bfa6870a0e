#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class RectTransform;
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments::Scroll {

// Snaps the leaderboards' outer horizontal scroll to whole pages, one board
// each, and reports a swipe. Any horizontal displacement of a drag turns the
// page; at the first and last page it does not, and a drag that interrupted a
// running snap is taken back to the current page. Sits on the outer scroll's
// object, so that it hears that scroll's drags; the boards' own scrolls hand
// it the horizontal drags that start on them. Main thread only.
class ScrollSnap : public Engine::Behaviour,
                   public Engine::IBeginDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr float SnapDuration = 0.33f;

    static void DescribeCopy(Engine::CopyDescription<ScrollSnap>& d);

    // The outer scroll and the rect one page wide; both are watched.
    void Setup(Engine::ScrollRect* scroll, Engine::RectTransform* pageRect);
    void Configure(int leaderboardsCount);
    void ChangePage(int page, bool animated);
    void MoveToPreviousSlide();
    void MoveToNextSlide();
    void ReturnToCurrentSlide();
    void MoveContentToSlideIndex(int targetSlideIndex);
    // Re-places the current page at once at the new page width.
    void OnOrientationChanged();
    float Width() const;
    int CurrentPage() const { return _currentSlideIndex; }
    int SlidesCount() const { return _slidesCount; }
    // Raised with the new page after a swipe (not after ChangePage).
    Base::Event<int>& OnPageSwiped() { return _onPageSwiped; }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    Engine::RectTransform* Content() const;

    Engine::Handle<Engine::ScrollRect> _scroll;
    Engine::Handle<Engine::RectTransform> _scrollRt;
    Base::Event<int> _onPageSwiped;
    bool _isAborted = false;
    int _slidesCount = 0;
    int _currentSlideIndex = 0;
    Engine::Tween _scrollAnimation;
    Engine::Vector2 _slideContentStartPosition;
};

} // namespace Corvane::Tallyrun::Tournaments::Scroll
