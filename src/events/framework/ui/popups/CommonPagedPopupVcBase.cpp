/*
 * Moves a row of equally wide pages sideways and keeps the paginator, the button and the current
 * index in step. The button, drags, paginator clicks and the back key all end in MoveToNextSlide
 * or MoveToPreviousSlide, which check the range, store the new index and call MoveTo. ShowPages
 * sets the page count that those checks use, so it has to run before any paging.
 */
#include "events/framework/ui/popups/CommonPagedPopupVcBase.h"

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "ui/elements/DragListener.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

void CommonPagedPopupVcBase::DescribeCopy(Engine::CopyDescription<CommonPagedPopupVcBase>& d) {
    d.Base<CommonEventCorePopupVcBase>()
        .Reference(&CommonPagedPopupVcBase::_contentRt)
        .Reference(&CommonPagedPopupVcBase::_dragListener)
        .Reference(&CommonPagedPopupVcBase::_paginator)
        .Reference(&CommonPagedPopupVcBase::_canvas);
}

void CommonPagedPopupVcBase::ShowPages(int count, int startIndex) {
    _slidesCount = std::max(count, 0);
    _isAborted = false;
    if (auto* dots = _paginator.Get())
        dots->Configure(_slidesCount);
    // With 3 pages a start of 7 becomes 2. The inner max keeps the upper bound at 0 when there are
    // no pages, as clamp needs its bounds in order.
    _currentSlideIndex = std::clamp(startIndex, 0, std::max(_slidesCount - 1, 0));
    if (_slidesCount == 0) {
        SetButtonDone(true);
        return;
    }
    MoveTo(_currentSlideIndex, false);
}

void CommonPagedPopupVcBase::MoveTo(int index, bool animated) {
    if (auto* dots = _paginator.Get())
        dots->Select(index);
    SetButtonDone(IsLastPage(index));
    // Passes the field, not `index`, so callers must store the new index before calling MoveTo.
    PageChanged(_currentSlideIndex);
    _scrollAnimation.Kill();
    auto* row = _contentRt.Get();
    if (!row)
        return;
    // The row moves left as the index grows: page 2 lies two page widths to the left of the start.
    const Engine::Vector2 target{-static_cast<float>(index) * PageWidth(), 0};
    if (!animated) {
        row->SetAnchoredPosition(target);
        return;
    }
    const Engine::Vector2 start = row->anchoredPosition();
    Engine::Handle<Engine::RectTransform> moved(row);
    // The callback keeps a handle and looks the row up at each step, so a row destroyed during the
    // move is skipped.
    _scrollAnimation = Engine::Tweens::Value(0, 1, PageMoveDuration, [moved, start, target](float value) {
        if (auto* r = moved.Get()) {
            const float share = std::clamp(value, 0.0f, 1.0f);
            r->SetAnchoredPosition(
                {start.x + (target.x - start.x) * share, start.y + (target.y - start.y) * share});
        }
    });
    _scrollAnimation.SetEase(Engine::Ease::OutQuad).SetIgnoreTimeScale().SetLink(row);
}

void CommonPagedPopupVcBase::MoveToNextSlide() {
    const int next = _currentSlideIndex + 1;
    if (next >= _slidesCount) {
        // There is no further page, but a drag may have stopped the row halfway through a move, so
        // it is sent on to the current page. MoveToPreviousSlide does the same at the first page.
        if (_isAborted && _slidesCount > 0)
            MoveTo(_currentSlideIndex, true);
        return;
    }
    _currentSlideIndex = next;
    Click();
    MoveTo(next, true);
}

void CommonPagedPopupVcBase::MoveToPreviousSlide() {
    const int previous = _currentSlideIndex - 1;
    if (previous < 0) {
        if (_isAborted && _slidesCount > 0)
            MoveTo(_currentSlideIndex, true);
        return;
    }
    _currentSlideIndex = previous;
    Click();
    MoveTo(previous, true);
}

void CommonPagedPopupVcBase::OnDragStarted() {
    // Has to be read before Kill, which ends the animation. The index already names the page being
    // moved to, so a swipe during a move counts from that page.
    _isAborted = _scrollAnimation.IsActive() && _scrollAnimation.IsPlaying();
    _scrollAnimation.Kill();
    if (auto* row = _contentRt.Get())
        _contentStartPosition = row->anchoredPosition();
}

void CommonPagedPopupVcBase::OnDragEnded() {
    // Any shift turns a page, without a threshold: from -300 to -260 gives 40, so the previous
    // page. With no shift, only an interrupted move is finished.
    const float dx = (_contentRt ? _contentRt->anchoredPosition().x : 0.0f) - _contentStartPosition.x;
    if (dx > 0)
        MoveToPreviousSlide();
    else if (dx < 0)
        MoveToNextSlide();
    else if (_isAborted && _slidesCount > 0)
        MoveTo(_currentSlideIndex, true);
    _contentStartPosition = {0, 0};
}

void CommonPagedPopupVcBase::OnButtonClick() {
    if (IsLastPage(_currentSlideIndex)) {
        SendAction("ok");
        Click();
        if (Manager())
            Manager()->Back();
        return;
    }
    SendAction("continue");
    // MoveToNextSlide plays the click itself, so this branch does not call Click.
    MoveToNextSlide();
}

void CommonPagedPopupVcBase::SubscribePaging(Engine::Button* button) {
    if (button)
        _button = button->onClick().Subscribe([this] { OnButtonClick(); });
    if (auto* drag = _dragListener.Get()) {
        _dragStart = drag->DragStarted.Subscribe([this] { OnDragStarted(); });
        _dragEnd = drag->DragEnded.Subscribe([this] { OnDragEnded(); });
    }
    if (auto* dots = _paginator.Get())
        _dots = dots->OnPaginatorClick().Subscribe(
            [this](bool forward) { forward ? MoveToNextSlide() : MoveToPreviousSlide(); });
    // The back key steps one page back; on the first page it does not close the popup.
    if (Manager())
        Manager()->SetOnEscape([this] { MoveToPreviousSlide(); });
}

void CommonPagedPopupVcBase::UnsubscribePaging() {
    _button = {};
    _dragStart = {};
    _dragEnd = {};
    _dots = {};
    // The handler holds `this`, so it is taken back together with the subscriptions.
    if (Manager())
        Manager()->SetOnEscape({});
}

} // namespace Corvane::Tallyrun::Events::Core
