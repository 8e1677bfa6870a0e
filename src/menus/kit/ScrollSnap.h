#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Corvane::Engine {
class HorizontalLayoutGroup;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class DragListener;
}

namespace Corvane::Tallyrun::UI {

// A horizontal strip of slides (the direct active children of its content)
// that snaps to the next or previous slide when a drag ends, in 0.33 s on
// unscaled time. Main thread only.
class ScrollSnap : public Engine::Behaviour {
public:
    static constexpr float MoveDuration = 0.33f;

    static void DescribeCopy(Engine::CopyDescription<ScrollSnap>& d) { d.Base<Engine::Behaviour>(); }

    // The template's parts, which must outlive the component: the content's
    // layout group (its spacing is used), the drag listener, the viewport,
    // the content (the strip), a rectangle as wide as a slide, and the
    // banners' update event (argument: animate).
    void Setup(Engine::HorizontalLayoutGroup* contentLayout, UiElements::DragListener* dragListener,
               Engine::RectTransform* viewPortRect, Engine::RectTransform* contentRect,
               Engine::RectTransform* contentElement, Base::Event<bool>* bannersUpdate);

    // Animates the strip to slide `target` (taken modulo the active slides);
    // nothing while the content fits the viewport.
    void MoveToSlide(int target);
    void MoveToNextSlide();
    void MoveToPreviousSlide();
    // Brings the strip to slide `slidesCount` - 2.
    void MoveToNewBanner(int slidesCount);
    // Lays the strip out for its active slides now.
    void UpdateContent(bool animated);

    int CurrentSlideIndex() const { return _currentSlideIndex; }

protected:
    void OnDestroy() override;

private:
    void OnDragStarted();
    void OnDragEnded();
    Engine::Routine UpdateAtEndOfFrame(bool animated);
    std::vector<Engine::RectTransform*> ActiveSlides() const;
    float SlideWidth() const;

    Engine::HorizontalLayoutGroup* _contentLayout = nullptr;
    Engine::RectTransform* _viewPortRect = nullptr;
    Engine::RectTransform* _contentRect = nullptr;
    Engine::RectTransform* _contentElement = nullptr;
    Engine::Tween _scrollAnimation;
    Engine::Tween _scrollAnimationOnBannerDisable;
    Engine::Vector2 _slideContentStartPosition;
    int _currentSlideIndex = 0;
    int _slidesCount = 0;
    Base::Subscription _dragStarted;
    Base::Subscription _dragEnded;
    Base::Subscription _bannersUpdate;
};

} // namespace Corvane::Tallyrun::UI
