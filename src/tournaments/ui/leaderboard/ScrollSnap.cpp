/*
 * Turns the end of a horizontal drag into a move by one page. OnBeginDrag notes where the content
 * stood, OnEndDrag takes the sign of the displacement, and the move methods change the index,
 * start the snap and raise the event. Page i lies at x = -i * Width(), and one tween at a time
 * moves the content there. Setup and Configure have to come before the first drag, as the last
 * page is known from the slide count.
 */
#include "tournaments/ui/leaderboard/ScrollSnap.h"

#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments::Scroll {

void ScrollSnap::DescribeCopy(Engine::CopyDescription<ScrollSnap>& d) {
    // A window's copy snaps its own pages.
    d.Base<Engine::Behaviour>()
        .Reference(&ScrollSnap::_scroll)
        .Reference(&ScrollSnap::_scrollRt)
        .Field(&ScrollSnap::_slidesCount);
}

void ScrollSnap::Setup(Engine::ScrollRect* scroll, Engine::RectTransform* pageRect) {
    _scroll = scroll;
    _scrollRt = pageRect;
}

void ScrollSnap::Configure(int leaderboardsCount) {
    _slidesCount = leaderboardsCount;
}

Engine::RectTransform* ScrollSnap::Content() const {
    auto* scroll = _scroll.Get();
    return scroll ? scroll->content() : nullptr;
}

float ScrollSnap::Width() const {
    auto* rect = _scrollRt.Get();
    return rect ? rect->rect().width : 0;
}

void ScrollSnap::OnBeginDrag(Engine::PointerEventData& /*e*/) {
    // Asked before the kill, which ends the very tween in question.
    _isAborted = _scrollAnimation.IsActive();
    _scrollAnimation.Kill();
    if (auto* content = Content()) {
        _slideContentStartPosition = content->anchoredPosition();
    }
}

void ScrollSnap::OnEndDrag(Engine::PointerEventData& /*e*/) {
    auto* content = Content();
    if (!content) {
        return;
    }
    // Content moving right uncovers the previous page: with pages 400 wide, a drag on page 1 from
    // -400 to -390 gives 10 and turns to page 0.
    const float dx = content->anchoredPosition().x - _slideContentStartPosition.x;
    if (dx > 0) {
        MoveToPreviousSlide();
    } else if (dx < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
    _slideContentStartPosition = {};
}

void ScrollSnap::MoveToPreviousSlide() {
    if (_currentSlideIndex - 1 >= 0) {
        --_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        // Raised as the snap starts, not when it ends; the index is already the new one, so a
        // handler that asks CurrentPage gets the same page.
        _onPageSwiped.Invoke(_currentSlideIndex);
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
}

void ScrollSnap::MoveToNextSlide() {
    // With three pages, index 2 is the last: 2 + 1 equals the count and the page stays.
    if (_currentSlideIndex + 1 != _slidesCount) {
        ++_currentSlideIndex;
        MoveContentToSlideIndex(_currentSlideIndex);
        _onPageSwiped.Invoke(_currentSlideIndex);
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
}

void ScrollSnap::ReturnToCurrentSlide() {
    MoveContentToSlideIndex(_currentSlideIndex);
}

void ScrollSnap::MoveContentToSlideIndex(int targetSlideIndex) {
    auto* scroll = _scroll.Get();
    auto* content = Content();
    if (!scroll || !content) {
        return;
    }
    // Leftover scroll inertia would pull the content against the tween.
    scroll->StopMovement();
    const Engine::Vector2 start = content->anchoredPosition();
    const Engine::Vector2 end{-static_cast<float>(targetSlideIndex) * Width(), 0};
    _scrollAnimation.Kill();
    // The tween holds a handle, not the raw pointer, so its steps do nothing once the content is
    // gone.
    Engine::Handle<Engine::RectTransform> target = content;
    _scrollAnimation = Engine::Tweens::Value(0, 1, SnapDuration, [target, start, end](float value) {
        if (auto* rect = target.Get()) {
            const float t = std::clamp(value, 0.0f, 1.0f);
            rect->SetAnchoredPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        }
    });
    _scrollAnimation.SetEase(Engine::Ease::OutQuad).SetLink(gameObject()).OnComplete([this] {
        // An empty tween tells the next OnBeginDrag that no snap was interrupted.
        _scrollAnimation = {};
    });
}

void ScrollSnap::ChangePage(int page, bool animated) {
    _currentSlideIndex = page;
    if (animated) {
        MoveContentToSlideIndex(page);
        return;
    }
    // The tween and the inertia are both stopped before the jump, or they would move the content
    // off the page again.
    _scrollAnimation.Kill();
    if (auto* scroll = _scroll.Get()) {
        scroll->StopMovement();
    }
    if (auto* content = Content()) {
        content->SetAnchoredPosition({-Width() * static_cast<float>(_currentSlideIndex), 0});
    }
}

void ScrollSnap::OnOrientationChanged() {
    auto* scroll = _scroll.Get();
    if (scroll) {
        scroll->SetEnabled(false);
    }
    ChangePage(_currentSlideIndex, false);
    if (scroll) {
        scroll->SetEnabled(true);
    }
}

void ScrollSnap::OnDestroy() {
    // The completion callback captures `this`, so the tween must not outlive the component.
    _scrollAnimation.Kill();
}

} // namespace Corvane::Tallyrun::Tournaments::Scroll
