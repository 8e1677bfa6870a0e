/*
 * Copies path strings out of a parsed JSON index through one lenient lookup, leaving the caller to
 * notice empty ones.
 */
#include "events/framework/common/EventKitResourcesPaths.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Core {
namespace {

std::string Text(const nlohmann::json& json, const char* key) {
    // On an array, number or null, find gives end() instead of throwing, so json needs no type
    // check first.
    const auto found = json.find(key);
    // The is_string test comes before get, which would throw on a member such as 5 or null.
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void EventKitResourcesPaths::ReadResourcesPaths(const nlohmann::json& json) {
    // Every field is assigned on each call, so a second read keeps no path from the first.
    UiSceneSettingsPath = Text(json, "UiSceneSettingsPath");
    TutorialsPath = Text(json, "TutorialsPath");
    FinishContentLosePath = Text(json, "FinishContentLosePath");
    LocalizationTextFilesPath = Text(json, "LocalizationTextFilesPath");
    ThemesProviderPath = Text(json, "ThemesProviderPath");
    WinScreenWidgetBasePath = Text(json, "WinScreenWidgetBasePath");
    WinScreenWidgetContentPath = Text(json, "WinScreenWidgetContentPath");
    WinScreenPromoWidgetScriptablePath = Text(json, "WinScreenPromoWidgetScriptablePath");
    PromoContentPath = Text(json, "PromoContentPath");
    PromoWithGradientContentPath = Text(json, "PromoWithGradientContentPath");
}

} // namespace Corvane::Tallyrun::Events::Core
