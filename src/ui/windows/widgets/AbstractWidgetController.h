#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/elements/AbstractWidgetController.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Widgets {

class VaneWidgetId;
struct VaneAbstractWidgetControllerData;

// The widget kit's card base. A host drives a card in one order: instantiate,
// Initialize, GetWidgetStateOnShow, Hide until the reveal, Show, then
// LaunchAnimation when HasAnimation; Subscribe and Unsubscribe follow the
// hosting window, the screen calls its visibility.
class AbstractWidgetController : public Engine::Behaviour {
public:
    virtual Engine::CanvasGroup* Group() = 0;
    // What hosts slide during the reveal.
    virtual Engine::RectTransform* ContentParent() = 0;
    virtual UiElements::WidgetAnimationType AnimationType() const { return _animationType; }
    virtual void SetAnimationType(UiElements::WidgetAnimationType value) { _animationType = value; }
    virtual bool HasAnimation() const { return _hasAnimation; }
    virtual void SetHasAnimation(bool value) { _hasAnimation = value; }
    virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
    virtual void SetIsNeedFocusForAnimation(bool value) { _isNeedFocusForAnimation = value; }
    // Raised after the card showed or hid itself.
    virtual Base::Event<>& OnShow() = 0;
    virtual Base::Event<>& OnHide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Data of a type the card does not know is allowed and ignored.
    virtual void Initialize(std::shared_ptr<VaneAbstractWidgetControllerData> data) = 0;
    virtual void OnOrientationChanged() = 0;
    // Every card hears every request; each decides whether `id` is its own.
    virtual void OnWidgetTerminationRequest(const VaneWidgetId& id) = 0;
    // `onComplete` (may be empty) is called when the animation ends.
    virtual void LaunchAnimation(std::function<void()> onComplete) = 0;
    // Whether the card has something to show; hosts count only these.
    virtual bool GetWidgetStateOnShow() = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}

protected:
    UiElements::WidgetAnimationType _animationType = UiElements::WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

} // namespace Corvane::VaneUI::Widgets
