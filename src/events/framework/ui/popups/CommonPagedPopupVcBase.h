#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"

#include <string_view>

namespace Corvane::Engine {
class Button;
class Canvas;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class DragListener;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonPaginator;

// The paging of the tutorial and reward popups: a row of pages moved one
// page at a time (0.33 s, out-quad, on real time) by the button, the dots,
// a drag and the back key (which only pages back, never closes). The
// template's scroll area lets the finger drag the row; a drag that ends to
// the right pages back, to the left forward, and one that interrupted a
// move and ended where it began finishes at the current page. The button
// shows "next" until the last page (and with no page at all), where its
// press sends "ok" and closes; before that it sends "continue".
class CommonPagedPopupVcBase : public CommonEventCorePopupVcBase {
public:
    static constexpr float PageMoveDuration = 0.33f;

    static void DescribeCopy(Engine::CopyDescription<CommonPagedPopupVcBase>& d);

    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<UiElements::DragListener> _dragListener;
    Engine::Handle<CommonPaginator> _paginator;
    Engine::Handle<Engine::Canvas> _canvas;

    int CurrentPage() const { return _currentSlideIndex; }
    int PagesCount() const { return _slidesCount; }
    bool IsMoving() const { return _scrollAnimation.IsActive(); }

    void MoveToNextSlide();
    void MoveToPreviousSlide();
    void OnDragStarted();
    void OnDragEnded();
    // The next-or-done button.
    void OnButtonClick();

protected:
    // The start page is `startIndex` brought into the pages; no page opens
    // none and reports no page change.
    void ShowPages(int count, int startIndex);
    // Attaches the button (may be null), the drag, the dots and the back key.
    void SubscribePaging(Engine::Button* button);
    void UnsubscribePaging();
    void StopPageMove() { _scrollAnimation.Kill(); }

    virtual float PageWidth() const = 0;
    virtual void SetButtonDone(bool done) = 0;
    virtual void PageChanged(int index) = 0;
    virtual void Click() = 0;
    // "lo_screen_action" with `action`, screen the window id.
    virtual void SendAction(std::string_view action) = 0;

private:
    bool IsLastPage(int index) const { return index + 1 >= _slidesCount; }
    void MoveTo(int index, bool animated);

    int _slidesCount = 0;
    int _currentSlideIndex = 0;
    bool _isAborted = false;
    Engine::Tween _scrollAnimation;
    Engine::Vector2 _contentStartPosition{0, 0};
    Base::Subscription _button, _dragStart, _dragEnd, _dots;
};

} // namespace Corvane::Tallyrun::Events::Core
