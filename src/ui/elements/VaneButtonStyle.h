#pragma once

#include "engine/Color.h"
#include "l10n/ProjectFontStyle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::UiElements {

// One button size of the kit.
struct VaneButtonLayout {
    enum class ButtonLayoutType { None = 0, Small = 1, Medium = 2, Large = 3 };

    ButtonLayoutType Layout = ButtonLayoutType::Large;
    int Height = 50;
    int TextHeight = 22;
    // On each side of the label: label width = button width - 2 x this.
    int TextPadding = 24;
    float BackgroundPixelPerUnitMultiplier = 1;
    float ShadowPixelPerUnitMultiplier = 1;
    Localization::ProjectFontStyle FontStyle = Localization::ProjectFontStyle::BodyBlack;
};

using ButtonLayoutType = VaneButtonLayout::ButtonLayoutType;

constexpr auto EnumNames(ButtonLayoutType) {
    using L = ButtonLayoutType;
    return std::to_array<Base::EnumName<L>>(
        {{L::None, "None"}, {L::Small, "Small"}, {L::Medium, "Medium"}, {L::Large, "Large"}});
}

enum class VaneButtonState { None = 0, Normal = 1, Pressed = 2, Disabled = 3 };

// A button's three colours. A new one is white with alpha 0 throughout.
struct VaneButtonColors {
    Engine::Color Background{1, 1, 1, 0};
    Engine::Color Shadow{1, 1, 1, 0};
    Engine::Color Text{1, 1, 1, 0};
    VaneButtonColors() = default;
    VaneButtonColors(Engine::Color background, Engine::Color shadow, Engine::Color text)
        : Background(background), Shadow(shadow), Text(text) {}
};

// One colour style of the kit: theme keys per look, resolved in the
// current theme and cached per state until the theme index changes.
class VaneButtonStyle {
public:
    enum class ButtonStyle { None = 0, Filled = 1, Elevated = 2, Tonal = 3, Text = 4 };

    struct ButtonColorsData {
        std::string BackgroundColorKey;
        std::string TextColorKey;
        // May be empty: the shadow then stays (1, 1, 1, 0).
        std::string ShadowColorKey;
    };

    ButtonStyle Style = ButtonStyle::None;
    ButtonColorsData NormalColors;
    // The pressed look reuses the normal keys with PressedColorsAlpha.
    bool UseNormalColorsWithAlpha = true;
    float PressedColorsAlpha = 0.8f;
    ButtonColorsData PressedColors;
    ButtonColorsData DisabledColors;

    virtual ~VaneButtonStyle() = default;
    virtual const ButtonColorsData& GetButtonColorsData(VaneButtonState state) const;
    // The same object for a state until `actualTheme` (the theme manager's
    // index, -1 without one) differs from the cached one.
    virtual std::shared_ptr<const VaneButtonColors> GetButtonColors(VaneButtonState state, int actualTheme);

    int CachedTheme() const { return _cachedTheme; }

protected:
    // A key's colour: the app theme's by default; none for a miss.
    virtual std::optional<Engine::Color> GetColor(const std::string& key) const;

private:
    std::optional<std::map<VaneButtonState, std::shared_ptr<const VaneButtonColors>>> _buttonColorsCached;
    int _cachedTheme = -1;
};

using ButtonStyle = VaneButtonStyle::ButtonStyle;

constexpr auto EnumNames(ButtonStyle) {
    using S = ButtonStyle;
    return std::to_array<Base::EnumName<S>>({{S::None, "None"},
                                             {S::Filled, "Filled"},
                                             {S::Elevated, "Elevated"},
                                             {S::Tonal, "Tonal"},
                                             {S::Text, "Text"}});
}

} // namespace Corvane::UiElements
