#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The paths a package chain's Resources index (book, holiday) names alike:
// the same JSON members for the same objects of the package. A module's
// index derives from it and adds its own; which of these it requires, and
// the tokens it reports a missing one by, stay the module's.
struct EventKitResourcesPaths {
    std::string UiSceneSettingsPath;
    std::string TutorialsPath;
    std::string FinishContentLosePath;
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string WinScreenWidgetBasePath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string PromoContentPath;
    std::string PromoWithGradientContentPath;

    // Each from the member of its own name; a missing member, one that is
    // not a string, or `json` not an object, reads as empty. Never throws.
    void ReadResourcesPaths(const nlohmann::json& json);
};

} // namespace Corvane::Tallyrun::Events::Core
