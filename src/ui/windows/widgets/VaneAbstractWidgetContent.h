#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/elements/AbstractWidgetController.h"

#include <functional>
#include <memory>

namespace Corvane::VaneUI::Widgets {

struct VaneAbstractWidgetContentData;

// A card's exchangeable body, made by the card from a template.
class VaneAbstractWidgetContent : public Engine::Behaviour {
public:
    virtual bool IsInitialized() const = 0;
    virtual UiElements::WidgetAnimationType AnimationType() const = 0;
    virtual bool HasAnimation() const = 0;
    virtual bool IsNeedFocusForAnimation() const = 0;
    // The body's height in layout units.
    virtual float GetContentHeight() const = 0;
    // True when the body took the data; the card then listens to Hide.
    virtual bool OnInit(std::shared_ptr<VaneAbstractWidgetContentData> data) = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void ShowLogic() = 0;
    virtual void HideLogic() = 0;
    virtual void OnScreenShow() {}
    virtual void OnScreenHide() {}
    // The owning card is being destroyed.
    virtual void OnUnload() = 0;
    virtual void OnOrientationChanged() = 0;
    virtual void LaunchAnimation(std::function<void()> onComplete) {
        if (onComplete) {
            onComplete();
        }
    }
    // The body's request that its card hide.
    Base::Event<>& Hide() { return _hide; }

protected:
    void OnHide() { _hide.Invoke(); }

private:
    Base::Event<> _hide;
};

} // namespace Corvane::VaneUI::Widgets
