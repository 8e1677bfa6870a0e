/*
 * Slides a strip of equally wide pages so that the current one comes into view. Show must set the
 * sizes and the index first; after Subscribe, a drag's start stops a running slide and its end
 * turns a page or returns to the current one. Page moves all go through MoveContentToPageIndex,
 * which kills the old tween before it starts another.
 */
#include "avatars/ui/AvatarsPagesViewer.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Corvane::Avatars {

void AvatarsPagesViewer::DescribeCopy(Engine::CopyDescription<AvatarsPagesViewer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AvatarsPagesViewer::_contentRoot)
        .Reference(&AvatarsPagesViewer::_dragListener)
        .Field(&AvatarsPagesViewer::_trashHold)
        .Field(&AvatarsPagesViewer::_animationDuration)
        .Field(&AvatarsPagesViewer::_animationEase);
}

// The index is taken unchecked, so it must lie within `pages`. Three pages at a width of 300 sit
// at 0, 300 and 600, and the root becomes 900 wide.
void AvatarsPagesViewer::Show(const std::vector<Engine::RectTransform*>& pages, float pageWidth, int currentIndex) {
    _pageWidth = pageWidth;
    _pagesCount = static_cast<int>(pages.size());
    _currentIndex = currentIndex;
    for (int i = 0; i < _pagesCount; ++i) {
        Engine::RectTransform* page = pages[static_cast<std::size_t>(i)];
        page->SetSizeDelta({pageWidth, page->sizeDelta().y});
        page->SetAnchoredPosition({pageWidth * static_cast<float>(i), page->anchoredPosition().y});
    }
    if (Engine::RectTransform* root = _contentRoot.Get()) {
        root->SetSizeDelta({pageWidth * static_cast<float>(_pagesCount), root->sizeDelta().y});
    }
    MoveContentToPageIndex(_currentIndex, false);
}

void AvatarsPagesViewer::Subscribe() {
    AvatarsDragListener* listener = _dragListener.Get();
    if (listener == nullptr) return;
    _started = listener->DragStarted.Subscribe([this](Engine::Vector2 delta) { OnDragStarted(delta); });
    _ended = listener->DragEnded.Subscribe([this](Engine::Vector2 delta) { OnDragEnded(delta); });
}

void AvatarsPagesViewer::Unsubscribe() {
    _started = {};
    _ended = {};
}

void AvatarsPagesViewer::MoveContentToPageIndex(int index, bool animated) {
    _scrollAnimation.Kill();
    _scrollAnimation = {};
    Engine::RectTransform* root = _contentRoot.Get();
    if (root == nullptr) return;
    // The strip moves left to bring later pages in: index 2 at a width of 300 gives x = -600.
    const float x = -static_cast<float>(index) * _pageWidth;
    if (!animated) {
        root->SetAnchoredPosition({x, 0});
        return;
    }
    _scrollAnimation = Engine::Tweens::AnchoredPositionX(root, x, _animationDuration)
                           .SetEase(_animationEase)
                           .SetIgnoreTimeScale()
                           .SetLink(root)
                           .OnComplete([this] { _scrollAnimation = {}; });
}

void AvatarsPagesViewer::OnDragStarted(Engine::Vector2) {
    // Read before the kill, which would wipe out the sign that the strip was stopped between two
    // pages.
    _isAborted = _scrollAnimation.IsActive() && _scrollAnimation.IsPlaying();
    _scrollAnimation.Kill();
    _scrollAnimation = {};
}

void AvatarsPagesViewer::OnDragEnded(Engine::Vector2 delta) {
    const AvatarsDragListener* listener = _dragListener.Get();
    const bool horizontal = listener != nullptr && listener->IsHorizontal();
    // With a threshold of 5, a horizontal drag of 4 returns to the page, while one of -5 turns to
    // the next.
    if (!horizontal || std::fabs(delta.x) < _trashHold) {
        ReturnToCurrentPage();
    } else if (delta.x > 0) {
        MoveToPreviousPage(false);
    } else if (delta.x < 0) {
        MoveToNextPage(false);
    } else if (_isAborted) {
        // Reached only when delta.x is 0 and the threshold is not above 0.
        ReturnToCurrentPage();
    }
}

void AvatarsPagesViewer::MoveToNextPage(bool silent) {
    if (_currentIndex >= _pagesCount - 1) {
        // An interrupted turn still has to land on a page.
        if (_isAborted) ReturnToCurrentPage();
        return;
    }
    ++_currentIndex;
    // The index has already changed, so a handler that reads CurrentIndex() gets the target page,
    // though the strip has yet to move there.
    if (!silent) PageChanged.Invoke(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
}

void AvatarsPagesViewer::MoveToPreviousPage(bool silent) {
    if (_currentIndex <= 0) {
        if (_isAborted) ReturnToCurrentPage();
        return;
    }
    --_currentIndex;
    if (!silent) PageChanged.Invoke(_currentIndex);
    MoveContentToPageIndex(_currentIndex, true);
}

void AvatarsPagesViewer::ReturnToCurrentPage() { MoveContentToPageIndex(_currentIndex, true); }

} // namespace Corvane::Avatars
