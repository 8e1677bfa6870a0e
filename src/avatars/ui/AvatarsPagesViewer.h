#pragma once

#include <vector>

#include "avatars/ui/AvatarsDragListener.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Corvane::Avatars {

// The tabs side by side in one strip that snaps to a page. A drag that
// ends horizontal and at least `_trashHold` pixels long turns one page
// (toward a missing page it moves nothing); any other drag returns to the
// page. The strip is moved on unscaled time.
class AvatarsPagesViewer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsPagesViewer>& d);

    // Lays `pages` out at `pageWidth` apart and shows `currentIndex` at once.
    void Show(const std::vector<Engine::RectTransform*>& pages, float pageWidth, int currentIndex);
    void Subscribe();
    void Unsubscribe();
    // `silent`: no PageChanged (the caller changes the tab itself).
    void MoveToNextPage(bool silent);
    void MoveToPreviousPage(bool silent);
    void ReturnToCurrentPage();
    void OnDragStarted(Engine::Vector2 delta);
    void OnDragEnded(Engine::Vector2 delta);
    int CurrentIndex() const { return _currentIndex; }
    bool IsAnimating() const { return _scrollAnimation.IsActive(); }

    Base::Event<int> PageChanged;

    Engine::Handle<Engine::RectTransform> _contentRoot;
    Engine::Handle<AvatarsDragListener> _dragListener;
    float _trashHold = 5;
    float _animationDuration = 0.33f;
    Engine::Ease _animationEase = Engine::Ease::OutQuad;

protected:
    void OnDestroy() override { _scrollAnimation.Kill(); }

private:
    void MoveContentToPageIndex(int index, bool animated);

    int _pagesCount = 0;
    int _currentIndex = 0;
    float _pageWidth = 0;
    bool _isAborted = false;
    Engine::Tween _scrollAnimation;
    Base::Subscription _started;
    Base::Subscription _ended;
};

} // namespace Corvane::Avatars
