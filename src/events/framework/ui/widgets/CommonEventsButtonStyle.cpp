/*
 * Resolves a style key to a colour, asking the event's themes first and the app's theme when they
 * give none.
 */
#include "events/framework/ui/widgets/CommonEventsButtonStyle.h"

#include "events/framework/ui/themes/SubControllerThemes.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsButtonStyle::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                         std::weak_ptr<SubControllerThemes> themes) {
    _eventType = eventType;
    _eventId = eventId;
    _themes = std::move(themes);
    _isInitialized = true;
}

std::optional<Engine::Color> CommonEventsButtonStyle::GetColor(const std::string& key) const {
    // The lock keeps the themes alive through the lookup; the style itself doesn't own them, so
    // they may go before it does.
    const auto source = _themes.lock();
    if (source && _eventType != 0 && _eventId != 0)
        if (auto color = source->GetColor(_eventType, _eventId, key, true, true))
            return color;
    return Localization::ThemeManager::GetColorStatic(key);
}

} // namespace Corvane::Tallyrun::Events::Core
