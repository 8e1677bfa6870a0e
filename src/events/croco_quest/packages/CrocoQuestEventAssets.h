#pragma once

#include "events/framework/common/EventKitPackageBannerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The two settings assets of an event's bundles that name everything else
// the module loads from them: JSON with these field names, every text the
// name of an asset in the same bundle. An asset that does not parse, or
// whose field has another kind, is none: the validators count it as missing.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// "CrocoQuestEventBannerData.asset" of the Banner package.
using CrocoQuestEventBannerData = Core::EventKitPackageBannerData;

// "CrocoQuestEventBundleData.asset" of the Resources package.
struct CrocoQuestEventBundleData {
    std::string UiSceneSettingsPath;
    std::string ThemesPath;
    std::string SoundsPath;
    std::string TutorialsPath;
    std::string RewardsPath;
    std::string ScreenSettingsPath;
    std::string WinScreenWidgetBasePath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string FinishContentLosePath;
    std::string WelcomePopupContent;
    bool UseCustomActionSheet = false;
};

// The tutorial's asset at TutorialsPath: the names of its page templates,
// in page order.
struct CrocoQuestTutorialPages {
    std::vector<std::string> TutorialPages;
};

namespace CrocoQuestEventAssets {
std::optional<CrocoQuestEventBannerData> ReadBannerData(std::span<const std::uint8_t> json);
std::optional<CrocoQuestEventBundleData> ReadBundleData(std::span<const std::uint8_t> json);
std::optional<CrocoQuestTutorialPages> ReadTutorialPages(std::span<const std::uint8_t> json);
} // namespace CrocoQuestEventAssets

} // namespace Corvane::Tallyrun::Events::CrocoQuest
