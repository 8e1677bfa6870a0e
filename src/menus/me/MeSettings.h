#pragma once

#include "base/Result.h"
#include "ui/elements/me_window/MeWindowElementSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::ModulesImplementation {

enum class MeSettingsElementType : std::int32_t {
    EmptySpace = 0,
    ThemeStore = 1,
    Awards = 2,
    Settings = 3,
    HowToPlay = 4,
    Help = 5,
    Tickets = 6,
    AboutGame = 7,
    PrivacyRights = 8,
    PrivacyPreferences = 9,
    MiniGame = 10,
    Divider = 13,
    Avatars = 14,
};

// The game's element settings: the kit's, with no fields of its own.
class MeWindowElementSettings final : public UiElements::MeWindowElementSettingsBase {};

struct MeSettingsElement {
    MeSettingsElementType Type = MeSettingsElementType::EmptySpace;
    std::shared_ptr<MeWindowElementSettings> Settings = std::make_shared<MeWindowElementSettings>();
    // The entry's icon ("Sprite"): a picture under the assets' sprites/,
    // named without ".png"; the scene loads it into Settings. Empty: none.
    std::string SpriteName;
};

// A type's page templates by device.
struct MeTemplateSetting {
    MeSettingsElementType Type = MeSettingsElementType::EmptySpace;
    Engine::TemplateReference ContentPhone;
    Engine::TemplateReference ContentTablet;
};

// The Me list (`assets/settings/me_settings.json`): its entries in screen
// order and the page templates by type. The element objects are made once,
// so that the window knows them again at every opening.
struct MeSettings {
    std::vector<MeSettingsElement> Elements;
    std::vector<MeTemplateSetting> Templates;
};

enum class MeSettingsFailure { NotJson, BadShape };

// Reads the asset's text: {"Elements": [{"Type": N, "Settings": {...}}],
// "Templates": [{"Type": N, "ContentPhone": NAME, "ContentTablet": NAME}]}.
// The settings keys are the element settings' field names (a colour as
// "#RRGGBB", a template by its registered name); unknown keys are ignored.
// A type the game does not know is kept and left for the factory to report.
Base::Result<MeSettings, MeSettingsFailure> ReadMeSettings(std::string_view json);

} // namespace Corvane::Tallyrun::ModulesImplementation
