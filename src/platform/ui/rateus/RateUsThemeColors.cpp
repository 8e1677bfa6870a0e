/*
 * Colours one graphic from the current theme. The header's template for other graphic types wraps
 * its pointer and ends in this non-template overload, which wins over the template.
 */
#include "platform/ui/rateus/RateUsThemeColors.h"

#include "engine/Graphic.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Platform::RateUsThemeColors {

void Apply(const Engine::Handle<Engine::Graphic>& graphic, RateThemeColorsKey key) {
    Engine::Graphic* target = graphic.Get();
    if (!target) {
        return;
    }
    // A key without a colour leaves the graphic as it is now, which may be an earlier theme's
    // colour.
    if (const auto color = Localization::ThemeManager::GetColorStatic(key)) {
        target->SetColor(*color);
    }
}

} // namespace Corvane::Platform::RateUsThemeColors
