#pragma once

#include "base/Result.h"
#include "ui/elements/VaneButtonStyle.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::UiElements {

struct UiElementsEmojisScriptableSettings;

// The kit's designer settings: button sizes and colour styles, and the
// emoji element's template and faces.
struct UiElementsControllerScriptableSettings {
    std::vector<std::shared_ptr<VaneButtonLayout>> ButtonLayouts;
    std::vector<std::shared_ptr<VaneButtonStyle>> ButtonStyles;
    bool EnableSegmentedControlsScaleAnimation = true;
    // The emoji element's template and its face catalogue (the kit's own).
    std::shared_ptr<const UiElementsEmojisScriptableSettings> Emojis;

    // The first entry of that kind in list order, or null.
    std::shared_ptr<VaneButtonLayout> GetButtonLayouts(ButtonLayoutType type) const;
    std::shared_ptr<VaneButtonStyle> GetButtonStyle(ButtonStyle style) const;
};

enum class UiElementsSettingsError { Unreadable, Invalid };

// Reads the shipped settings file:
//
//   {"ButtonLayouts": [{"Layout": "Large", "Height": 50, "TextHeight": 22, "TextPadding": 24,
//                       "BackgroundPixelPerUnitMultiplier": 1, "ShadowPixelPerUnitMultiplier": 1,
//                       "FontStyle": "BodyBlack"}],
//    "ButtonStyles": [{"Style": "Filled",
//                      "NormalColors": {"Background": "button_background", "Text": "button_text", "Shadow":
//                      "..."}, "UseNormalColorsWithAlpha": true, "PressedColorsAlpha": 0.8, "PressedColors":
//                      {...}, "DisabledColors": {...}}],
//    "EnableSegmentedControlsScaleAnimation": true}
//
// Missing fields take the defaults of a new asset.
Base::Result<std::shared_ptr<UiElementsControllerScriptableSettings>, UiElementsSettingsError>
LoadUiElementsSettings(const std::filesystem::path& file);

} // namespace Corvane::UiElements
