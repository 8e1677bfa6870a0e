#pragma once

#include "l10n/themes/ThemeAssets.h"

#include <filesystem>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

// The themes the player picks from.
namespace Corvane::Localization {

class ThemeManager;

struct ThemesInstallDeps {
    std::filesystem::path Assets;
    // The saved choice.
    std::shared_ptr<DataManagement::IDataProvider> Text;
    // The themed settings of every kit and module, by kind.
    ThemeAssets::SettingMakers Makers;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// The saved theme choice over the shipped themes
// (assets/settings/themes/catalog.json). Damaged themes are reported, and
// null returned: every themed element keeps its built-in look. A damaged
// saved choice is reported by the text provider and reads as the default.
std::shared_ptr<ThemeManager> Install(const ThemesInstallDeps& deps);

} // namespace Corvane::Localization
