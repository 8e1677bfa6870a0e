#pragma once

#include "ui/windows/widgets/VaneAbstractWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"

#include <memory>

// The body of an event's card on the result screen, as every module's
// card has it: laid out in isolation, asking no focus for an animation,
// with nothing to do on subscribe, unsubscribe or a turn of the screen. A
// module sets `_isInitialized` once its body took the data, and
// `_hasAnimation` while it has progress to play.
namespace Corvane::Tallyrun::Events::Core {

class EventKitCardContent : public VaneUI::Widgets::VaneAbstractWidgetContent {
public:
    bool IsInitialized() const override { return _isInitialized; }
    UiElements::WidgetAnimationType AnimationType() const override {
        return UiElements::WidgetAnimationType::Isolated;
    }
    bool HasAnimation() const override { return _hasAnimation; }
    bool IsNeedFocusForAnimation() const override { return false; }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnOrientationChanged() override {}

protected:
    bool _isInitialized = false;
    bool _hasAnimation = false;
};

// The card body's data: the event it shows, which the card does not keep
// alive.
template <class E> struct EventKitCardData : VaneUI::Widgets::VaneAbstractWidgetContentData {
    EventKitCardData(std::shared_ptr<const VaneUI::Widgets::VaneWidgetId> id, std::weak_ptr<E> ev)
        : VaneAbstractWidgetContentData(std::move(id)), Ev(std::move(ev)) {}

    std::weak_ptr<E> Ev;
};

} // namespace Corvane::Tallyrun::Events::Core
