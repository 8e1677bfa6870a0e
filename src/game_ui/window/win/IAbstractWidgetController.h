#pragma once

#include "base/Event.h"
#include "ui/elements/AbstractWidgetController.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Behaviour;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Widgets {
class VaneWidgetId;
}

namespace Corvane::Tallyrun::GameUi {

// One card entry of a result screen, whichever card kit the card belongs
// to. A template entry makes a live one with Instantiate; the calls other
// than Instantiate and Order are for live entries only.
class IAbstractWidgetController {
public:
    virtual ~IAbstractWidgetController() = default;

    // The card's widget component (null once destroyed).
    virtual Engine::Behaviour* WidgetInstance() const = 0;
    virtual Engine::RectTransform* Transform() const = 0;
    virtual Engine::CanvasGroup* Group() const = 0;
    virtual Engine::RectTransform* ContentParent() const = 0;
    virtual UiElements::WidgetAnimationType AnimationType() const = 0;
    virtual bool HasAnimation() const = 0;
    virtual bool IsNeedFocusForAnimation() const = 0;
    virtual Base::Event<>& OnShow() = 0;
    virtual Base::Event<>& OnHide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // A new live entry over a copy of the card's template under `parent`, order 0.
    virtual std::shared_ptr<IAbstractWidgetController> Instantiate(Engine::Transform* parent) const = 0;
    // Hands the entry's data to the card.
    virtual void Initialize() = 0;
    virtual void LaunchAnimation(std::function<void()> onComplete) = 0;
    // The card's analytics position; cards of the older kit keep none.
    virtual void SetWidgetPositionAnalytic(std::int32_t position) = 0;
    // Lower comes first.
    virtual std::int32_t Order() const = 0;
    // Whose card it is, for a removal its owner asks for; null: no one's.
    virtual const VaneUI::Widgets::VaneWidgetId* WidgetId() const { return nullptr; }
};

} // namespace Corvane::Tallyrun::GameUi
