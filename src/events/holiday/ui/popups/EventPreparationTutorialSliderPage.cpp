/*
 * Prepares tutorial pages for one event in two steps. SetEventId comes first and, on the page with
 * an app icon, also fills in the icon; ShowAndGetHeight then uses the stored EventId to set up the
 * colour list before the base class shows the page and reports its height.
 */
#include "events/holiday/ui/popups/EventPreparationTutorialSliderPage.h"

#include "engine/image/Image.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/ui/popups/EventPreparationTutorialSliderPageWithAppIcon.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationTutorialSliderPage::DescribeCopy(
    Engine::CopyDescription<EventPreparationTutorialSliderPage>& d) {
    d.Base<Core::CommonTutorialSliderPage>()
        .Reference(&EventPreparationTutorialSliderPage::_commonEventsThemedColorList)
        .Field(&EventPreparationTutorialSliderPage::_themes);
}

float EventPreparationTutorialSliderPage::ShowAndGetHeight() {
    // The list is optional: a page without one goes straight to the base class.
    if (Core::CommonEventsThemedColorList* looks = _commonEventsThemedColorList.Get()) {
        looks->Initialize(_themes ? _themes() : std::weak_ptr<Core::SubControllerThemes>(),
                          PreparationEvent::EventTypeId, EventId);
        looks->SetEnabled(true);
    }
    return Core::CommonTutorialSliderPage::ShowAndGetHeight();
}

void EventPreparationTutorialSliderPageWithAppIcon::DescribeCopy(
    Engine::CopyDescription<EventPreparationTutorialSliderPageWithAppIcon>& d) {
    d.Base<EventPreparationTutorialSliderPage>()
        .Reference(&EventPreparationTutorialSliderPageWithAppIcon::_appIcon)
        .Field(&EventPreparationTutorialSliderPageWithAppIcon::_appIconOf);
}

void EventPreparationTutorialSliderPageWithAppIcon::SetEventId(std::uint32_t eventId) {
    // The base call comes first so that the page has its event id even when no icon can be set.
    EventPreparationTutorialSliderPage::SetEventId(eventId);
    Engine::Image* image = _appIcon.Get();
    // The icon is asked for only when there is an image to put it in. The test below is on the
    // optional, not on the pointer inside it: an optional holding a null sprite still counts as an
    // answer and is set.
    const auto icon = image && _appIconOf ? _appIconOf(eventId) : std::nullopt;
    if (icon) {
        image->SetSprite(*icon);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
