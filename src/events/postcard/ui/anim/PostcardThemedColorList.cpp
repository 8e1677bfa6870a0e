#include "events/postcard/ui/anim/PostcardThemedColorList.h"

#include "events/framework/common/IEventsFramework.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/postcard/module/PostcardConstants.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardThemedColorList::SetEventId(std::uint32_t eventId) {
    _eventId = eventId;
    OnApply();
}

void PostcardThemedColorList::Apply(Localization::ThemedColorData& element) {
    Core::SubControllerThemes* themes = Core::RunningEventsThemes();
    if (_eventId == 0 || !themes) {
        return;
    }
    Localization::ThemedListApply::Color(element, [this, themes](std::string_view key) {
        return themes->GetColor(Constants::EventTypeId, _eventId, key, false, false);
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard
