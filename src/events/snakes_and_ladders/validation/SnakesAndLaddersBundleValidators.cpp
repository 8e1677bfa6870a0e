#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"

#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Core::Analytics::ExceptionReason;

bool Holds(SnakesAndLaddersBundleSource& bundles, const Core::Records::MasterConfigEventPackage& package,
           std::uint32_t eventId, const std::string& path) {
    std::map<std::string, bool> resources{{path, false}};
    return bundles.TryCheckResourcesExists(package, eventId, resources) && resources[path];
}

} // namespace

SnakesAndLaddersValidatorBanner::SnakesAndLaddersValidatorBanner(
    Core::Records::MasterConfigEventPackage package, SnakesAndLaddersBundleSource& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, bool isTablet, ValidDelegate onValid)
    : SnakesAndLaddersValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _isTablet(isTablet), _onValid(std::move(onValid)) {}

void SnakesAndLaddersValidatorBanner::Validate() {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto fail = [this](const char* message) {
        SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message,
                                                  ExceptionReason::invalid_value);
        FailLogic();
    };
    const auto bytes =
        _bundles->LoadBytes(Package(), eventId, std::string(Constants::BundlePath::BannerData));
    const auto data = bytes ? SnakesAndLaddersEventAssets::ReadBannerData(*bytes)
                            : Base::Result<SnakesAndLaddersEventBannerData, SnakesAndLaddersAssetFailure>(
                                  Base::Fail(SnakesAndLaddersAssetFailure::BadAsset));
    if (!data) {
        return fail("Has no BannerData");
    }
    const std::string& bannerPath = data->GetBannerPath(_isTablet);
    if (bannerPath.empty()) {
        return fail("Has no BannerView path");
    }
    if (!_bundles->HasViewTemplate(bannerPath)) {
        return fail("Has no BannerView");
    }
    if (data->LocalizationsPath.empty() || !Holds(*_bundles, Package(), eventId, data->LocalizationsPath)) {
        return fail("Has no Localization");
    }
    if (data->ThemesPath.empty() || !Holds(*_bundles, Package(), eventId, data->ThemesPath)) {
        return fail("Has no Themes");
    }
    PassLogic();
    if (_onValid) {
        _onValid(*data);
    }
}

SnakesAndLaddersValidatorResources::SnakesAndLaddersValidatorResources(
    Core::Records::MasterConfigEventPackage package, SnakesAndLaddersBundleSource& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid)
    : SnakesAndLaddersValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _onValid(std::move(onValid)) {}

std::string SnakesAndLaddersValidatorResources::Check(const SnakesAndLaddersEventBundleData& data) {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto holds = [&](const std::string& path) { return Holds(*_bundles, Package(), eventId, path); };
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
    std::map<std::string, bool> resources;
    for (const std::string* path : order) {
        resources.emplace(*path, false);
    }
    if (!_bundles->TryCheckResourcesExists(Package(), eventId, resources)) {
        return "Has no BundleData";
    }
    for (const std::string* path : order) {
        if (!resources[*path]) {
            return "Has no " + *path;
        }
    }
    if (!data.PlacePalette) {
        return "Has no Place palette";
    }
    return {};
}

void SnakesAndLaddersValidatorResources::Validate() {
    const auto bytes = _bundles->LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::BundleData));
    std::optional<SnakesAndLaddersEventBundleData> data;
    if (bytes) {
        if (auto read = SnakesAndLaddersEventAssets::ReadBundleData(*bytes)) {
            data = std::move(*read);
        }
    }
    const std::string failure = data ? Check(*data) : "Has no BundleData";
    if (data) {
        _bundles->UnloadUnusedAssets();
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
        SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), failure,
                                                  ExceptionReason::invalid_value);
        FailLogic();
        return;
    }
    PassLogic();
    if (_onValid) {
        _onValid(*data);
    }
}

SnakesAndLaddersValidatorLocalization::SnakesAndLaddersValidatorLocalization(
    Core::Records::MasterConfigEventPackage package, SnakesAndLaddersBundleSource& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid)
    : SnakesAndLaddersValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _onValid(std::move(onValid)) {}

void SnakesAndLaddersValidatorLocalization::Validate() {
    const auto files = _bundles->LoadBytes(Package(), AnalyticsEventMeta().EventId,
                                           std::string(Constants::BundlePath::LocalizationData));
    if (!files) {
        SnakesAndLaddersAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), "Has no Localization",
                                                  ExceptionReason::invalid_value);
        FailLogic();
        return;
    }
    PassLogic();
    if (_onValid) {
        _onValid(*files);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
