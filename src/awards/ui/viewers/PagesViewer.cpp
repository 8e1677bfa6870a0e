/*
 * Shows one page at a time by shifting the strip that holds them all. A drag's end leads to the
 * next page, the previous one or back to the current one, and each of these ends in MoveTo, which
 * kills the earlier animation so that two never pull at the strip. Callers that already know of
 * the change pass `silent` to keep PageChanged from being raised.
 */
#include "awards/ui/viewers/PagesViewer.h"

#include "awards/ui/viewers/AwardsDragListener.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Corvane::Awards::UI {

void PagesViewer::DescribeCopy(Engine::CopyDescription<PagesViewer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&PagesViewer::_contentRoot)
        .Reference(&PagesViewer::_dragListener)
        .Field(&PagesViewer::_trashHold)
        .Field(&PagesViewer::_animationDuration)
        .Field(&PagesViewer::_animationEase);
}

void PagesViewer::Show(const std::vector<Engine::RectTransform*>& pages, float pageWidth, int currentIndex) {
    _pageWidth = pageWidth;
    _pagesCount = static_cast<int>(pages.size());
    _currentIndex = currentIndex;
    _activePages.clear();
    for (int i = 0; i < _pagesCount; ++i) {
        Engine::RectTransform* page = pages[static_cast<std::size_t>(i)];
        _activePages.emplace_back(page);
        page->SetAnchorMin({0, 0});
        page->SetAnchorMax({0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({_pageWidth, 0});
        // Two pages 400 wide sit at 0 and 400 on a strip 800 wide; showing index 1 then moves the
        // strip to -400.
        page->SetAnchoredPosition({static_cast<float>(i) * _pageWidth, 0});
    }
    if (Engine::RectTransform* strip = _contentRoot.Get()) {
        strip->SetSizeDelta({_pageWidth * static_cast<float>(_pagesCount), strip->sizeDelta().y});
    }
    MoveTo(_currentIndex, false);
}

void PagesViewer::Subscribe() {
    AwardsDragListener* listener = _dragListener.Get();
    if (!listener) {
        return;
    }
    _dragStarted = listener->DragStarted().Subscribe([this](Engine::Vector2 delta) { OnDragStarted(delta); });
    _dragEnded = listener->DragEnded().Subscribe([this](Engine::Vector2 delta) { OnDragEnded(delta); });
}

void PagesViewer::Unsubscribe() {
    _dragStarted.Reset();
    _dragEnded.Reset();
}

void PagesViewer::MoveTo(int index, bool animated) {
    _scrollAnimation.Kill();
    Engine::RectTransform* strip = _contentRoot.Get();
    if (!strip) {
        return;
    }
    const float x = -static_cast<float>(index) * _pageWidth;
    if (!animated) {
        strip->SetAnchoredPosition({x, 0});
        return;
    }
    // Page moves keep their pace whatever the game's time scale.
    _scrollAnimation = Engine::Tweens::AnchoredPositionX(strip, x, _animationDuration);
    _scrollAnimation.SetEase(_animationEase).SetIgnoreTimeScale(true).SetLink(strip);
}

void PagesViewer::OnDragStarted(Engine::Vector2 delta) {
    // Read before the kill, which would make it false. It records that the drag caught the strip
    // in the middle of a move, possibly between two pages.
    _isAborted = _scrollAnimation.IsActive();
    _scrollAnimation.Kill();
    _dragStartedHorizontally = std::fabs(delta.x) > std::fabs(delta.y);
}

void PagesViewer::OnDragEnded(Engine::Vector2 delta) {
    // With the default threshold, a horizontal drag ending at (-60, 10) goes to the next page,
    // (60, 10) to the previous one and (3, 0) back. A drag that began vertically returns whatever
    // its final offset.
    if (!_dragStartedHorizontally || std::fabs(delta.x) < _trashHold) {
        ReturnToCurrentPage();
    } else if (delta.x > 0) {
        MoveToPreviousPage(false);
    } else {
        MoveToNextPage(false);
    }
    _dragStartedHorizontally = false;
}

void PagesViewer::MoveToNextPage(bool silent) {
    if (_currentIndex + 1 < _pagesCount) {
        ++_currentIndex;
        if (!silent) {
            // The index is already the new one when listeners run, and the animation starts after
            // them.
            _pageChanged.Invoke(_currentIndex);
        }
        MoveTo(_currentIndex, true);
    } else if (_isAborted) {
        // There is no further page, but the move that the drag cut short still has to be finished.
        ReturnToCurrentPage();
    }
}

void PagesViewer::MoveToPreviousPage(bool silent) {
    if (_currentIndex > 0) {
        --_currentIndex;
        if (!silent) {
            _pageChanged.Invoke(_currentIndex);
        }
        MoveTo(_currentIndex, true);
    } else if (_isAborted) {
        ReturnToCurrentPage();
    }
}

void PagesViewer::ReturnToCurrentPage() {
    MoveTo(_currentIndex, true);
}

void PagesViewer::OnDestroy() {
    _scrollAnimation.Kill();
}

} // namespace Corvane::Awards::UI
