#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"

#include "events/framework/common/PackageKitBundleChecks.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::Analytics::ExceptionReason;

void SnakesAndLaddersValidatorBase::ReportInvalid(std::string_view message) const {
    SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message,
                                              ExceptionReason::invalid_value);
}

SnakesAndLaddersValidatorBanner::SnakesAndLaddersValidatorBanner(
    Core::Records::MasterConfigEventPackage package, SnakesAndLaddersBundleSource& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, bool isTablet, ValidDelegate onValid)
    : PackageKitValidator(std::move(package), bundles, std::move(analyticsEventMeta), std::move(onValid)),
      _isTablet(isTablet) {}

void SnakesAndLaddersValidatorBanner::Validate() {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto bytes =
        Sources().LoadBytes(Package(), eventId, std::string(Constants::BundlePath::BannerData));
    const auto data = bytes ? SnakesAndLaddersEventAssets::ReadBannerData(*bytes)
                            : Base::Result<SnakesAndLaddersEventBannerData, SnakesAndLaddersAssetFailure>(
                                  Base::Fail(SnakesAndLaddersAssetFailure::BadAsset));
    if (!data) {
        return FailWith("Has no BannerData");
    }
    const std::string& bannerPath = data->GetBannerPath(_isTablet);
    if (bannerPath.empty()) {
        return FailWith("Has no BannerView path");
    }
    if (!Sources().HasViewTemplate(bannerPath)) {
        return FailWith("Has no BannerView");
    }
    if (data->LocalizationsPath.empty() ||
        !Core::PackageKitBundles::Holds(Sources(), Package(), eventId, data->LocalizationsPath)) {
        return FailWith("Has no Localization");
    }
    if (data->ThemesPath.empty() ||
        !Core::PackageKitBundles::Holds(Sources(), Package(), eventId, data->ThemesPath)) {
        return FailWith("Has no Themes");
    }
    Pass(*data);
}

std::string SnakesAndLaddersValidatorResources::Check(const SnakesAndLaddersEventBundleData& data) {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto holds = [&](const std::string& path) {
        return Core::PackageKitBundles::Holds(Sources(), Package(), eventId, path);
    };
    const std::pair<const std::string*, const char*> loaded[] = {{&data.UiSceneSettingsPath, "SceneSettings"},
                                                                 {&data.ThemesPath, "Themes"},
                                                                 {&data.SoundsPath, "Sounds"}};
    const char* const pathNames[] = {"UiSceneSettingsPath", "ThemesPath", "SoundsPath"};
    for (std::size_t i = 0; i < std::size(loaded); ++i) {
        if (loaded[i].first->empty()) {
            return std::string("Has no ") + pathNames[i];
        }
        if (!holds(*loaded[i].first)) {
            return std::string("Has no ") + loaded[i].second;
        }
    }
    const std::pair<const std::string*, const char*> named[] = {
        {&data.TutorialsPath, "TutorialsPath"},
        {&data.RewardsPath, "RewardsPath"},
        {&data.ScreenSettingsPath, "ScreenSettingsPath"},
        {&data.FinishContentWinPath, "FinishContentWinPath"},
        {&data.WinScreenWidgetContentPath, "WinScreenWidgetContentPath"},
        {&data.WinScreenPromoWidgetScriptablePath, "WinScreenPromoWidgetScriptablePath"},
        {&data.WinScreenWalletWidgetScriptablePath, "WinScreenWalletWidgetScriptablePath"},
        {&data.AppIconScriptablePath, "AppIconScriptablePath"},
        {&data.FinishContentCompletePath, "FinishContentCompletePath"},
        {&data.FinishContentLosePath, "FinishContentLosePath"},
    };
    for (const auto& [path, name] : named) {
        if (path->empty()) {
            return std::string("Has no ") + name;
        }
    }
    // One look into the bundle for all ten; a path named twice is looked up once.
    const std::vector<const std::string*> order = {&data.TutorialsPath,
                                                   &data.RewardsPath,
                                                   &data.ScreenSettingsPath,
                                                   &data.WinScreenWalletWidgetScriptablePath,
                                                   &data.AppIconScriptablePath,
                                                   &data.FinishContentWinPath,
                                                   &data.WinScreenWidgetContentPath,
                                                   &data.WinScreenPromoWidgetScriptablePath,
                                                   &data.FinishContentLosePath,
                                                   &data.FinishContentCompletePath};
    if (std::string missing = Core::PackageKitBundles::FirstMissing(Sources(), Package(), eventId, order,
                                                                    {"Has no BundleData", "Has no ", ""});
        !missing.empty()) {
        return missing;
    }
    if (!data.PlacePalette) {
        return "Has no Place palette";
    }
    return {};
}

void SnakesAndLaddersValidatorResources::Validate() {
    const auto bytes = Sources().LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::BundleData));
    std::optional<SnakesAndLaddersEventBundleData> data;
    if (bytes) {
        if (auto read = SnakesAndLaddersEventAssets::ReadBundleData(*bytes)) {
            data = std::move(*read);
        }
    }
    const std::string failure = data ? Check(*data) : "Has no BundleData";
    if (data) {
        Sources().UnloadUnusedAssets();
    }
    if (failure.empty() && !data->KeptDefaults.empty()) {
        std::string kept;
        for (const std::string& name : data->KeptDefaults) {
            kept += (kept.empty() ? "" : ",") + name;
        }
        SnakesAndLaddersAnalytics::PackageInvalid(
            AnalyticsEventMeta(), Package(), "Kept the defaults of: " + kept, ExceptionReason::invalid_value);
    }
    if (!failure.empty()) {
        return FailWith(failure);
    }
    Pass(*data);
}

void SnakesAndLaddersValidatorLocalization::Validate() {
    const auto files = Sources().LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::LocalizationData));
    if (!files) {
        return FailWith("Has no Localization");
    }
    Pass(*files);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
