#pragma once

#include "engine/Color.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/core/TournamentsThemeKeys.h"

namespace Corvane::Tallyrun::Tournaments {

// The current theme's colour of `key`; `fallback` while no theme holds it
// (templates built before the themes load, a test without themes).
inline Engine::Color ThemedColor(TournamentsThemeColorsKey key, Engine::Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

} // namespace Corvane::Tallyrun::Tournaments
