#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"

#include <any>
#include <cstdint>
#include <functional>

namespace Corvane::UiElements {

enum class WidgetAnimationType : std::uint8_t { Isolated = 0, Shared = 1 };

// The older base of the result screen's cards (high scores, coin box and the
// modules' cards). The defaults make a card that shows at once: Initialize
// only calls Init, LaunchAnimation completes at once, and the card asks to be
// shown.
class AbstractWidgetController : public Engine::Behaviour {
public:
    virtual Engine::CanvasGroup* Group() = 0;
    virtual Engine::RectTransform* ContentParent() = 0;
    virtual WidgetAnimationType AnimationType() const { return _widgetAnimationType; }
    virtual bool HasAnimation() const { return _hasAnimation; }
    virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
    virtual Base::Event<>& OnShow() = 0;
    virtual Base::Event<>& OnHide() = 0;
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnOrientationChanged() {}
    virtual void Init() {}
    // The data is the derived card's to read.
    virtual void Initialize(const std::any& data);
    virtual void LaunchAnimation(std::function<void()> onComplete);
    virtual bool GetWidgetStateOnShow() { return true; }

protected:
    virtual void SetAnimationType(WidgetAnimationType value) { _widgetAnimationType = value; }
    virtual void SetHasAnimation(bool value) { _hasAnimation = value; }
    virtual void SetIsNeedFocusForAnimation(bool value) { _isNeedFocusForAnimation = value; }

private:
    WidgetAnimationType _widgetAnimationType = WidgetAnimationType::Isolated;
    bool _hasAnimation = false;
    bool _isNeedFocusForAnimation = false;
};

} // namespace Corvane::UiElements
