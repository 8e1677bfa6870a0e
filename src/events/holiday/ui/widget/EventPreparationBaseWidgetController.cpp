/*
 * Fills the data of the card's body with the card's button, badge and gift target once the kit's
 * base class has initialised.
 */
#include "events/holiday/ui/widget/EventPreparationBaseWidgetController.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContentData.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationBaseWidgetController::DescribeCopy(
    Engine::CopyDescription<EventPreparationBaseWidgetController>& d) {
    d.Base<VaneUI::Widgets::VaneBaseWidgetController>()
        .Reference(&EventPreparationBaseWidgetController::_buttonRectTransform)
        .Reference(&EventPreparationBaseWidgetController::_buttonBadge)
        .Reference(&EventPreparationBaseWidgetController::_animationTarget);
}

void EventPreparationBaseWidgetController::Initialize(
    std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetControllerData> data) {
    VaneBaseWidgetController::Initialize(data);
    const auto* card = dynamic_cast<const VaneUI::Widgets::VaneBaseWidgetData*>(data.get());
    // A card of another kind or one without body data is left alone; only body data that is
    // present but of the wrong type is an error.
    if (!card || !card->ContentData.Data) {
        return;
    }
    auto* content = dynamic_cast<EventPreparationWidgetContentData*>(card->ContentData.Data.get());
    if (!content) {
        throw Base::InvalidCastException("Specified cast is not valid.");
    }
    // EventPreparationWidgetContent reads ButtonBadge from data of this type in ShowLogic, and
    // skips the badge while it is unset, so these must be filled before the body is shown.
    content->ButtonRectTransform = _buttonRectTransform;
    content->ButtonBadge = _buttonBadge;
    content->AnimationTarget = _animationTarget;
}

} // namespace Corvane::Tallyrun::Events::Preparation
