/*
 * Checks the banner, resources and localization packages of an event by loading assets from its
 * bundles. Each Validate stops at the first failure with one message, or calls Pass with what it
 * has gathered. The banner and resources checks first read a data asset with a fixed name, then
 * follow the paths found in it; the localization check loads a single fixed asset. All loading
 * here goes through Load, which turns an empty path and a missing asset into the same empty
 * result.
 */
#include "events/croco_quest/validation/CrocoQuestValidators.h"

#include "base/Format.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"
#include "events/framework/common/EventKitPackageBundleChecks.h"

#include <array>
#include <map>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// These names are the entry points into the bundles. The first two assets hold further paths,
// while the third is handed on as loaded.
constexpr const char* BannerDataAsset = "CrocoQuestEventBannerData.asset";
constexpr const char* BundleDataAsset = "CrocoQuestEventBundleData.asset";
constexpr const char* LocalizationAsset = "CrocoQuestLocalizationFiles_Full.asset";

// The asset at `path`; none for an empty path or a missing asset.
std::optional<ByteList> Load(Core::ICommonEventBundles& bundles, const CrocoQuestValidatorBase& validator,
                             const std::string& path) {
    // An empty path is answered without asking the bundles, so a path left blank in the data fails
    // with the same message as an asset that is absent.
    if (path.empty()) {
        return std::nullopt;
    }
    return bundles.LoadBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, path);
}

} // namespace

void CrocoQuestValidatorBase::ReportInvalid(std::string_view message) const {
    CrocoQuestAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message);
}

void CrocoQuestValidatorBanner::Validate() {
    const auto bytes = Load(Sources(), *this, BannerDataAsset);
    // An absent asset and one that cannot be read both leave data empty and share the failure
    // below.
    const auto data = bytes ? CrocoQuestEventAssets::ReadBannerData(*bytes) : std::nullopt;
    if (!data) {
        return FailWith("Has no BannerData");
    }
    // Only the path chosen for this kind of device is checked and passed on.
    const std::string& bannerPath = data->GetBannerPath(IsTablet());
    // A null result means the view is present; otherwise the result is the failure text itself.
    // The view is handed on as a path, unlike the localization and themes, which go as bytes.
    if (const char* missing = Core::EventKitPackageBundles::BannerViewMissing(Sources(), bannerPath)) {
        return FailWith(missing);
    }
    const auto localization = Load(Sources(), *this, data->LocalizationsPath);
    if (!localization) {
        return FailWith("Has no Localization");
    }
    const auto themes = Load(Sources(), *this, data->ThemesPath);
    if (!themes) {
        return FailWith("Has no Themes");
    }
    Pass(bannerPath, *localization, *themes);
}

// Works in three stages: no path may be empty, every path must exist, and then three of the assets
// are loaded. The cheap test on the strings comes first, so the later stages work on filled paths.
std::string CrocoQuestValidatorResources::Check(const CrocoQuestEventBundleData& data,
                                                ByteList (&loaded)[3]) {
    const Core::EventKitPackageBundles::NamedPath required[] = {
        {&data.UiSceneSettingsPath, "Has no UiSceneSettingsPath"},
        {&data.ThemesPath, "Has no ThemesPath"},
        {&data.SoundsPath, "Has no SoundsPath"},
        {&data.TutorialsPath, "Has no TutorialsPath"},
        {&data.RewardsPath, "Has no RewardsPath"},
        {&data.ScreenSettingsPath, "Has no ScreenSettingsPath"},
        {&data.WinScreenWidgetBasePath, "Has no WinScreenWidgetBasePath"},
        {&data.WinScreenWidgetContentPath, "Has no WinScreenWidgetContentPath"},
        {&data.WinScreenPromoWidgetScriptablePath, "Has no WinScreenPromoWidgetScriptablePath"},
        {&data.FinishContentLosePath, "Has no FinishContentLosePath"},
        {&data.WelcomePopupContent, "Has no WelcomePopupContent"},
    };
    if (const char* noPath = Core::EventKitPackageBundles::FirstEmpty(required)) {
        return noPath;
    }
    // The existence order differs from the order above.
    const std::array<const std::string*, 11> existence = {&data.UiSceneSettingsPath,
                                                          &data.ThemesPath,
                                                          &data.SoundsPath,
                                                          &data.TutorialsPath,
                                                          &data.RewardsPath,
                                                          &data.FinishContentLosePath,
                                                          &data.WinScreenWidgetBasePath,
                                                          &data.WinScreenWidgetContentPath,
                                                          &data.WinScreenPromoWidgetScriptablePath,
                                                          &data.ScreenSettingsPath,
                                                          &data.WelcomePopupContent};
    // An empty string means nothing is missing, so loading starts only once the whole list has
    // passed.
    if (std::string missing = Core::EventKitPackageBundles::FirstMissing(
            Sources(), Package(), AnalyticsEventMeta().EventId, existence,
            {"TryCheckResourcesExists return false", "", " is not exist"});
        !missing.empty()) {
        return missing;
    }
    // The position in this list is the index in loaded, and Validate passes those entries on as
    // scene settings, themes and sounds. All three are byte lists, so a changed order would
    // compile and still deliver the wrong assets.
    const std::array<std::pair<const std::string*, const char*>, 3> assets = {{
        {&data.UiSceneSettingsPath, "Has no SceneSettings"},
        {&data.ThemesPath, "Has no Themes"},
        {&data.SoundsPath, "Has no Sounds"},
    }};
    for (std::size_t i = 0; i < assets.size(); ++i) {
        auto bytes = Load(Sources(), *this, *assets[i].first);
        // An asset that exists can still fail to load. If the sounds fail at index 2, entries 0
        // and 1 are already filled, so loaded may be used only when the returned message is empty.
        if (!bytes) {
            return assets[i].second;
        }
        loaded[i] = std::move(*bytes);
    }
    return {};
}

void CrocoQuestValidatorResources::Validate() {
    const auto bytes = Load(Sources(), *this, BundleDataAsset);
    const auto data = bytes ? CrocoQuestEventAssets::ReadBundleData(*bytes) : std::nullopt;
    if (!data) {
        return FailWith("Has no BundleData");
    }
    ByteList loaded[3];
    const std::string failure = Check(*data, loaded);
    // Runs after Check whether it passed or failed, and before the result is reported. The byte
    // lists own their data, so they stay valid for Pass.
    Sources().UnloadUnusedAssets();
    if (!failure.empty()) {
        return FailWith(failure);
    }
    Pass(*data, loaded[0], loaded[1], loaded[2]);
}

void CrocoQuestValidatorLocalization::Validate() {
    const auto localization = Load(Sources(), *this, LocalizationAsset);
    if (!localization) {
        return FailWith("Has no Localization");
    }
    Pass(*localization);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
