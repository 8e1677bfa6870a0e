#include "events/framework/ui/widgets/CommonEventsThemedLists.h"

#include "events/framework/ui/themes/SubControllerThemes.h"

namespace Corvane::Tallyrun::Events::Core {

template <typename Kit>
void CommonEventsThemedList<Kit>::Initialize(std::weak_ptr<SubControllerThemes> themes,
                                             std::uint32_t eventType, std::uint32_t eventId) {
    if (_isInitialized)
        return;
    _themes = std::move(themes);
    _eventType = eventType;
    _eventId = eventId;
    _isInitialized = true;
    OnApply();
}

template class CommonEventsThemedList<Localization::ThemedColorList>;
template class CommonEventsThemedList<Localization::ThemedSpriteList>;
template class CommonEventsThemedList<Localization::ThemedStateList>;

void CommonEventsThemedColorList::Apply(Localization::ThemedColorData& element) {
    if (const auto themes = _themes.lock())
        Localization::ThemedListApply::Color(element, [this, &themes](std::string_view key) {
            return themes->GetColor(_eventType, _eventId, key, true, true);
        });
}

void CommonEventsThemedSpriteList::Apply(Localization::ThemedSpriteData& element) {
    if (const auto themes = _themes.lock())
        Localization::ThemedListApply::Sprite(element, [this, &themes](std::string_view key) {
            return themes->GetSpriteExtended(_eventType, _eventId, key, true, true);
        });
}

void CommonEventsThemedStateList::Apply(Localization::ThemedStateData& element) {
    if (const auto themes = _themes.lock())
        Localization::ThemedListApply::State(element, [this, &themes](std::string_view key) {
            return themes->GetState(_eventType, _eventId, key, true, true);
        });
}

} // namespace Corvane::Tallyrun::Events::Core
