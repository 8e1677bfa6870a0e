/*
 * Turns a style's theme keys into a button's colours for a given state. GetButtonColors drops its
 * cache when the theme index changes, then returns the stored object or builds one from the key
 * set that GetButtonColorsData picks. Both that choice and the key lookup in GetColor are virtual,
 * so a subclass can replace either without touching the caching.
 */
#include "ui/elements/VaneButtonStyle.h"

#include "l10n/themes/ThemeManager.h"

#include <algorithm>

namespace Corvane::UiElements {

const VaneButtonStyle::ButtonColorsData& VaneButtonStyle::GetButtonColorsData(VaneButtonState state) const {
    switch (state) {
    case VaneButtonState::Pressed:
        return UseNormalColorsWithAlpha ? NormalColors : PressedColors;
    case VaneButtonState::Disabled:
        return DisabledColors;
    // None shares the normal look.
    default:
        return NormalColors;
    }
}

std::optional<Engine::Color> VaneButtonStyle::GetColor(const std::string& key) const {
    return Localization::ThemeManager::GetColorStatic(key);
}

std::shared_ptr<const VaneButtonColors> VaneButtonStyle::GetButtonColors(VaneButtonState state,
                                                                         int actualTheme) {
    if (actualTheme != _cachedTheme) {
        _cachedTheme = actualTheme;
        // Clearing drops only the map's references, so a caller that still holds an earlier
        // colours object keeps it intact.
        if (_buttonColorsCached) {
            _buttonColorsCached->clear();
        }
    }
    if (_buttonColorsCached) {
        if (auto it = _buttonColorsCached->find(state); it != _buttonColorsCached->end()) {
            return it->second;
        }
    } else {
        _buttonColorsCached.emplace();
    }
    const ButtonColorsData& keys = GetButtonColorsData(state);
    auto colors = std::make_shared<VaneButtonColors>();
    // A key that no theme holds gives what the lookup gives for a miss.
    colors->Background = GetColor(keys.BackgroundColorKey).value_or(Engine::Color::clear());
    colors->Text = GetColor(keys.TextColorKey).value_or(Engine::Color::clear());
    if (!keys.ShadowColorKey.empty()) {
        colors->Shadow = GetColor(keys.ShadowColorKey).value_or(Engine::Color::clear());
    }
    // Background and text take the alpha outright, while the shadow can only be lowered: at 0.8, a
    // shadow of 0.3 stays 0.3 and one of 1 drops to 0.8.
    if (state == VaneButtonState::Pressed && UseNormalColorsWithAlpha) {
        colors->Background.a = PressedColorsAlpha;
        colors->Text.a = PressedColorsAlpha;
        if (!keys.ShadowColorKey.empty()) {
            colors->Shadow.a = std::min(colors->Shadow.a, PressedColorsAlpha);
        }
    }
    (*_buttonColorsCached)[state] = colors;
    return colors;
}

} // namespace Corvane::UiElements
