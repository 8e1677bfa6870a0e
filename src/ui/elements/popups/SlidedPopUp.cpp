/*
 * Builds a strip of pages from the held settings and moves it sideways one page at a time.
 * ShowLogic creates or reuses the pages before the window appears, and AfterHide drops the
 * settings but keeps the pages. Button, escape key and drag all end in MoveToNextSlide or
 * MoveToPreviousSlide, which change the current index and then start a tween through
 * MoveContentToSlideIndex. That tween, the drag and Snap all write the strip's position, so each
 * of them first ends a running tween.
 */
#include "ui/elements/popups/SlidedPopUp.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/elements/UiTweenUtils.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void PagerStrip::OnBeginDrag(PointerEventData& e) {
    // Raised before the scroll view starts its drag, so the popup has already stopped a running
    // page move and noted the strip's position.
    DragStarted.Invoke();
    ScrollRect::OnBeginDrag(e);
}

void PagerStrip::OnEndDrag(PointerEventData& e) {
    // The scroll view finishes first; the listener may then start a page move that has the last
    // word on the strip's position.
    ScrollRect::OnEndDrag(e);
    DragEnded.Invoke();
}

void SlidedPopUpBase::DescribeCopy(CopyDescription<SlidedPopUpBase>& d) {
    d.Base<AbstractWindowViewController>()
        .Reference(&SlidedPopUpBase::_activeButton)
        .Reference(&SlidedPopUpBase::_activeButtonNextText)
        .Reference(&SlidedPopUpBase::_activeButtonOkText)
        .Reference(&SlidedPopUpBase::_slidesContentLayoutRectTransform)
        .Reference(&SlidedPopUpBase::_dragListener)
        .Reference(&SlidedPopUpBase::_pageActiveDot)
        .Reference(&SlidedPopUpBase::_notActiveDots);
}

void SlidedPopUpBase::ShowLogic(std::function<void()> onComplete) {
    BuildPages();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SlidedPopUpBase::AfterHide() {
    AbstractWindowViewController::AfterHide();
    DropSettings();
}

void SlidedPopUpBase::BuildPages() {
    RectTransform* strip = _slidesContentLayoutRectTransform.Get();
    const PagesSettings* settings = CurrentSettings();
    if (!strip || !settings)
        return;
    // Whatever is still in `previous` after the loop over the settings is a page to destroy. With
    // pages 1 and 2 held and settings listing 2 and 3, page 2 is reused, 3 is created and 1 is
    // left over, so `_slides` ends as 2, 3.
    std::map<int, Handle<GameObject>> previous = std::move(_activePages);
    _activePages.clear();
    // Pages made before keep their place in `_slides`.
    std::vector<GameObject*> order;
    for (GameObject* slide : _slides)
        order.push_back(slide);
    for (const TutorialPage& page : settings->Pages.Pages) {
        if (auto found = previous.find(page.Id); found != previous.end()) {
            _activePages[page.Id] = found->second;
            previous.erase(found);
            continue;
        }
        // An id listed twice gets one page: the first entry has registered it, and the second is
        // skipped.
        if (_activePages.contains(page.Id))
            continue;
        GameObject* copy = page.Page.Instantiate(strip, TemplateTarget{});
        if (!copy)
            continue;
        _activePages[page.Id] = copy;
        order.push_back(copy);
    }
    // Pages made earlier and no longer configured go after the others are made.
    for (const auto& [id, page] : previous) {
        (void)id;
        if (GameObject* dropped = page.Get()) {
            // Taken out of `order` while the pointer is still valid, then destroyed at once so
            // that childCount() below no longer includes it.
            std::erase(order, dropped);
            Object::DestroyImmediate(dropped);
        }
    }
    _slides.clear();
    for (GameObject* slide : order) {
        // Keeps the slides that a registered page still resolves to. Pointers are compared without
        // being dereferenced, so a stale entry is dropped without being touched.
        const bool alive = std::any_of(_activePages.begin(), _activePages.end(),
                                       [slide](const auto& entry) { return entry.second.Get() == slide; });
        if (alive)
            _slides.push_back(slide);
    }
    // Counted from the strip's children rather than from `_slides`; the two agree only while the
    // strip holds nothing but pages.
    _slidesCount = strip->childCount();

    // One plain dot per page besides the highlighted one.
    if (RectTransform* dot = _pageActiveDot.Get()) {
        if (Transform* dots = dot->parent())
            dots->gameObject()->SetActive(_slidesCount >= 2);
    }
    // Four pages need three plain dots. Missing ones are cloned from the first under the same
    // parent; with no first dot to clone, the loop stops.
    for (int i = 0; i < _slidesCount - 1; ++i) {
        if (i >= static_cast<int>(_notActiveDots.size())) {
            GameObject* first = _notActiveDots.empty() ? nullptr : _notActiveDots.front().Get();
            if (!first)
                break;
            _notActiveDots.push_back(Object::Instantiate(first, first->transform()->parent()));
        }
        if (GameObject* plain = _notActiveDots[i].Get())
            plain->SetActive(true);
    }
    // Surplus dots from a longer earlier opening are switched off and kept for reuse. With two
    // pages and three plain dots, indices 1 and 2 go off; max() keeps the start at 0 when there
    // are no pages.
    for (int i = std::max(0, _slidesCount - 1); i < static_cast<int>(_notActiveDots.size()); ++i) {
        if (GameObject* plain = _notActiveDots[i].Get())
            plain->SetActive(false);
    }

    _currentSlideIndex = 0;
    if (RectTransform* dot = _pageActiveDot.Get())
        dot->SetSiblingIndex(0);
    if (GameObject* next = _activeButtonNextText.Get())
        next->SetActive(_slidesCount >= 2);
    if (GameObject* ok = _activeButtonOkText.Get())
        ok->SetActive(_slidesCount < 2);
    strip->SetAnchoredPosition({0, 0});
}

void SlidedPopUpBase::OnSubscribe() {
    AbstractWindowViewController::OnSubscribe();
    if (Button* button = _activeButton.Get())
        _buttonClick = button->onClick().Subscribe([this] { OnActiveButtonPressed(); });
    if (PagerStrip* strip = _dragListener.Get()) {
        _dragStarted = strip->DragStarted.Subscribe([this] { OnDragStarted(); });
        _dragEnded = strip->DragEnded.Subscribe([this] { OnDragEnded(); });
    }
    Manager()->SetOnEscape([this] { MoveToPreviousSlide(); });
}

void SlidedPopUpBase::OnUnsubscribe() {
    AbstractWindowViewController::OnUnsubscribe();
    _buttonClick.Reset();
    _dragStarted.Reset();
    _dragEnded.Reset();
}

void SlidedPopUpBase::OnDestroy() {
    // The move's completion callback writes through `this`, so the tween is ended before the popup
    // goes away.
    UiTweenUtils::SafeKill(_scrollAnimation, true);
    AbstractWindowViewController::OnDestroy();
}

void SlidedPopUpBase::ClosePopUp() {
    Manager()->Back();
}

void SlidedPopUpBase::OnActiveButtonPressed() {
    // With three pages, indices 0 and 1 advance and index 2 closes. The sound is requested below
    // just for closing, since MoveToNextSlide requests its own.
    if (_currentSlideIndex + 1 < _slidesCount) {
        MoveToNextSlide();
        return;
    }
    RequestButtonSound();
    ClosePopUp();
}

void SlidedPopUpBase::ShowPage(int target, int from) {
    if (RectTransform* dot = _pageActiveDot.Get())
        dot->SetSiblingIndex(target);
    const bool last = target + 1 == _slidesCount;
    if (GameObject* ok = _activeButtonOkText.Get())
        ok->SetActive(last);
    if (GameObject* next = _activeButtonNextText.Get())
        next->SetActive(!last);
    // Steps are reported counting from one: moving from index 0 to 1 sends 2 and 1. Returning to
    // the current page sends the same number twice.
    SendOnBoardingStep(target + 1, from + 1);
}

// Sums the widths of the pages before the target, negated because the strip moves left to show
// later pages. Widths of 300 and 400 put page index 2 at -700. Gaps are not added, so pages have
// to sit edge to edge.
float SlidedPopUpBase::PagePosition(int target) const {
    float x = 0;
    for (int i = 0; i < target && i < static_cast<int>(_slides.size()); ++i) {
        x -= _slides[i]->rectTransform()->rect().width;
    }
    return x;
}

// The index is used as given, so callers pass 0 to SlidesCount() - 1. No sound is requested, and
// the step is sent with equal page numbers.
void SlidedPopUpBase::Snap(int targetSlideIndex) {
    RectTransform* strip = _slidesContentLayoutRectTransform.Get();
    if (!strip)
        return;
    _currentSlideIndex = targetSlideIndex;
    if (RectTransform* dot = _pageActiveDot.Get())
        dot->SetSiblingIndex(targetSlideIndex);
    const bool last = targetSlideIndex + 1 == _slidesCount;
    if (GameObject* ok = _activeButtonOkText.Get())
        ok->SetActive(last);
    if (GameObject* next = _activeButtonNextText.Get())
        next->SetActive(!last);
    SendOnBoardingStep(targetSlideIndex + 1, targetSlideIndex + 1);
    // A tween left running would overwrite the position set next.
    UiTweenUtils::SafeKill(_scrollAnimation);
    strip->SetAnchoredPosition({PagePosition(targetSlideIndex), 0});
}

void SlidedPopUpBase::MoveContentToSlideIndex(int target, int from) {
    RectTransform* strip = _slidesContentLayoutRectTransform.Get();
    if (!strip)
        return;
    ShowPage(target, from);
    // Both the old tween and the scroll view's leftover motion would compete with the new move.
    // The start is read after they stop, so the strip continues from where it is without a jump.
    UiTweenUtils::SafeKill(_scrollAnimation);
    if (PagerStrip* drag = _dragListener.Get())
        drag->StopMovement();
    const Vector2 start = strip->anchoredPosition();
    const Vector2 end{PagePosition(target), 0};
    // Held by handle because the strip can be destroyed while the tween runs.
    Handle<RectTransform> moved = strip;
    Tween move = Tweens::Value(0, 1, PageMoveDuration, [moved, start, end](float progress) {
        const float p = std::clamp(progress, 0.0f, 1.0f);
        if (RectTransform* s = moved.Get())
            s->SetAnchoredPosition(start + (end - start) * p);
    });
    move.SetEase(Ease::OutQuad).SetIgnoreTimeScale().SetLink(gameObject());
    move.OnComplete([this] { _scrollAnimation.reset(); });
    _scrollAnimation = move;
}

void SlidedPopUpBase::MoveToNextSlide() {
    if (_currentSlideIndex + 1 < _slidesCount) {
        // The index changes before the move starts, so the page being left is the new index minus
        // one.
        ++_currentSlideIndex;
        RequestButtonSound();
        MoveContentToSlideIndex(_currentSlideIndex, _currentSlideIndex - 1);
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
}

void SlidedPopUpBase::MoveToPreviousSlide() {
    if (_currentSlideIndex - 1 >= 0) {
        --_currentSlideIndex;
        RequestButtonSound();
        MoveContentToSlideIndex(_currentSlideIndex, _currentSlideIndex + 1);
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
}

void SlidedPopUpBase::OnDragStarted() {
    // Read before the tween is killed and reset, since IsMoving() would be false afterwards.
    _isAborted = IsMoving();
    UiTweenUtils::SafeKill(_scrollAnimation);
    _scrollAnimation.reset();
    if (RectTransform* strip = _slidesContentLayoutRectTransform.Get())
        _slideContentStartPosition = strip->anchoredPosition();
}

void SlidedPopUpBase::OnDragEnded() {
    RectTransform* strip = _slidesContentLayoutRectTransform.Get();
    if (!strip)
        return;
    // The sign alone decides, with no minimum distance. A strip going from -300 to -350 gives -50
    // and moves to the next page; a positive difference goes back one.
    const float d = strip->anchoredPosition().x - _slideContentStartPosition.x;
    if (d > 0) {
        MoveToPreviousSlide();
    } else if (d < 0) {
        MoveToNextSlide();
    } else if (_isAborted) {
        ReturnToCurrentSlide();
    }
    _slideContentStartPosition = {0, 0};
}

} // namespace Corvane::UiElements
