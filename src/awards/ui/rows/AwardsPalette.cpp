/*
 * Fills the colour table from the current theme, at setup and after each theme change.
 */
#include "awards/ui/rows/AwardsPalette.h"

#include "l10n/themes/ThemeManager.h"

namespace Corvane::Awards::UI {

void AwardsPalette::Configure() {
    if (_isConfigured) {
        return;
    }
    _isConfigured = true;
    _themeChanged = Localization::ThemeManager::OnThemeChanged().Subscribe([this] { Read(); });
    Read();
}

void AwardsPalette::Read() {
    // EnumNames also sizes _colors, so a key missing there could index past its end.
    for (const auto& entry : EnumNames(PaletteKey{})) {
        _colors[static_cast<std::size_t>(entry.Value)] =
            Localization::ThemeManager::GetColorStatic(entry.Name).value_or(Engine::Color(0, 0, 0, 0));
    }
}

} // namespace Corvane::Awards::UI
