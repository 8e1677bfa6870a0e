#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Awards::UI {

class AwardsDragListener;

// The awards tabs as pages side by side on a strip that a horizontal
// scroll view moves while the finger drags; after the drag the pager snaps
// to a page (the next, the previous or back to the current one), on real
// time. `PageChanged` tells the page a swipe chose.
class PagesViewer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PagesViewer>& d);

    Engine::Handle<Engine::RectTransform> _contentRoot;
    Engine::Handle<AwardsDragListener> _dragListener;
    // The shortest swipe that changes the page, in screen pixels.
    float _trashHold = 5;
    float _animationDuration = 0.33f;
    Engine::Ease _animationEase = Engine::Ease::OutQuad;

    // Lays `pages` out `pageWidth` apart and shows `currentIndex` at once.
    void Show(const std::vector<Engine::RectTransform*>& pages, float pageWidth, int currentIndex);
    void Subscribe();
    void Unsubscribe();
    void MoveToNextPage(bool silent);
    void MoveToPreviousPage(bool silent);
    void ReturnToCurrentPage();

    Base::Event<int>& PageChanged() { return _pageChanged; }
    int CurrentIndex() const { return _currentIndex; }
    int PagesCount() const { return _pagesCount; }
    bool IsMoving() const { return _scrollAnimation.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void MoveTo(int index, bool animated);
    void OnDragStarted(Engine::Vector2 delta);
    void OnDragEnded(Engine::Vector2 delta);

    std::vector<Engine::Handle<Engine::RectTransform>> _activePages;
    int _pagesCount = 0;
    int _currentIndex = 0;
    float _pageWidth = 0;
    bool _isAborted = false;
    bool _dragStartedHorizontally = false;
    Engine::Tween _scrollAnimation;
    Base::Event<int> _pageChanged;
    Base::Subscription _dragStarted;
    Base::Subscription _dragEnded;
};

} // namespace Corvane::Awards::UI
