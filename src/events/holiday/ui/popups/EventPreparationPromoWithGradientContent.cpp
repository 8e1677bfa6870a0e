/*
 * Colours the two halves of a promo popup for its event as each is shown. The content looks up one
 * colour and tints its picture itself, while the background passes the themes, event type and
 * event id to its colour list and enables it. Both read EventId at that moment, so it has to be
 * set before they are shown.
 */
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientContent.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/popups/EventPreparationPromoWithGradientBackground.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationPromoWithGradientContent::DescribeCopy(
    Engine::CopyDescription<EventPreparationPromoWithGradientContent>& d) {
    d.Base<EventKitBackgroundContent>();
}

float EventPreparationPromoWithGradientContent::ShowAndGetHeight() {
    const Core::SubControllerThemes* themes = _themes ? _themes() : nullptr;
    Engine::Image* background = _background.Get();
    // The lookup is made only when there is a picture to paint; the height returned below does not
    // depend on it.
    if (themes && background) {
        const auto color =
            themes->GetColor(PreparationEvent::EventTypeId, EventId,
                             static_cast<std::uint32_t>(Core::Records::EventPackageType::Resources),
                             _backgroundColorKeyTop, false, false);
        if (color) {
            background->SetColor(*color);
        }
    }
    return _height;
}

void EventPreparationPromoWithGradientBackground::DescribeCopy(
    Engine::CopyDescription<EventPreparationPromoWithGradientBackground>& d) {
    d.Base<Core::CommonPromoPopupWithGradientBackground>()
        .Reference(&EventPreparationPromoWithGradientBackground::_themedColorList)
        .Field(&EventPreparationPromoWithGradientBackground::_themes);
}

void EventPreparationPromoWithGradientBackground::Show() {
    if (Core::CommonEventsThemedColorList* looks = _themedColorList.Get()) {
        // The list is given a weak pointer, so this call does not make it an owner of the themes;
        // an unset _themes becomes an empty pointer. Initialize precedes SetEnabled so that the
        // list knows its event by the time it is enabled.
        looks->Initialize(_themes ? _themes() : std::weak_ptr<Core::SubControllerThemes>(),
                          PreparationEvent::EventTypeId, EventId);
        looks->SetEnabled(true);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
