/*
 * Colours each element of a list from one event's theme, looked up again at every apply through a
 * weak link to the themes.
 */
#include "events/postcard/ui/anim/PostcardThemedColorList.h"

#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/postcard/module/PostcardConstants.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardThemedColorList::Bind(std::weak_ptr<Core::SubControllerThemes> themes, std::uint32_t eventId) {
    _themes = std::move(themes);
    _eventId = eventId;
    // Comes last, since the apply reads both members set above.
    OnApply();
}

void PostcardThemedColorList::Apply(Localization::ThemedColorData& element) {
    // The lock keeps the themes alive through the lookup below.
    const auto themes = _themes.lock();
    if (_eventId == 0 || !themes) {
        return;
    }
    Localization::ThemedListApply::Color(element, [this, &themes](std::string_view key) {
        return themes->GetColor(Constants::EventTypeId, _eventId, key, false, false);
    });
}

} // namespace Corvane::Tallyrun::Events::Postcard
