#include "events/croco_quest/validation/CrocoQuestValidators.h"

#include "base/Format.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"

#include <array>
#include <map>
#include <utility>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

constexpr const char* BannerDataAsset = "CrocoQuestEventBannerData.asset";
constexpr const char* BundleDataAsset = "CrocoQuestEventBundleData.asset";
constexpr const char* LocalizationAsset = "CrocoQuestLocalizationFiles_Full.asset";

void Report(const CrocoQuestValidatorBase& validator, std::string_view message) {
    CrocoQuestAnalytics::PackageInvalid(validator.AnalyticsEventMeta(), validator.Package(), message);
}

// The asset at `path`; none for an empty path or a missing asset.
std::optional<ByteList> Load(Core::ICommonEventBundles& bundles, const CrocoQuestValidatorBase& validator,
                             const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return bundles.LoadBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, path);
}

} // namespace

CrocoQuestValidatorBanner::CrocoQuestValidatorBanner(Core::Records::MasterConfigEventPackage package,
                                                     Core::ICommonEventBundles& bundles,
                                                     Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                                     bool isTablet, ValidDelegate onValid)
    : CrocoQuestValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _isTablet(isTablet), _onValid(std::move(onValid)) {}

void CrocoQuestValidatorBanner::Validate() {
    const auto fail = [this](std::string_view message) {
        Report(*this, message);
        FailLogic();
    };
    const auto bytes = Load(*_bundles, *this, BannerDataAsset);
    const auto data = bytes ? CrocoQuestEventAssets::ReadBannerData(*bytes) : std::nullopt;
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
    const auto localization = Load(*_bundles, *this, data->LocalizationsPath);
    if (!localization) {
        return fail("Has no Localization");
    }
    const auto themes = Load(*_bundles, *this, data->ThemesPath);
    if (!themes) {
        return fail("Has no Themes");
    }
    PassLogic();
    if (_onValid) {
        _onValid(bannerPath, *localization, *themes);
    }
}

CrocoQuestValidatorResources::CrocoQuestValidatorResources(
    Core::Records::MasterConfigEventPackage package, Core::ICommonEventBundles& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid)
    : CrocoQuestValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _onValid(std::move(onValid)) {}

std::string CrocoQuestValidatorResources::Check(const CrocoQuestEventBundleData& data,
                                                ByteList (&loaded)[3]) {
    const std::array<std::pair<const std::string*, const char*>, 11> required = {{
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
    }};
    for (const auto& [path, noPath] : required) {
        if (path->empty()) {
            return noPath;
        }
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
    std::map<std::string, bool> found;
    for (const std::string* path : existence) {
        found.emplace(*path, false); // a repeated path is looked up once
    }
    if (!_bundles->TryCheckResourcesExists(Package(), AnalyticsEventMeta().EventId, found)) {
        return "TryCheckResourcesExists return false";
    }
    for (const std::string* path : existence) {
        if (!found[*path]) {
            return *path + " is not exist";
        }
    }
    const std::array<std::pair<const std::string*, const char*>, 3> assets = {{
        {&data.UiSceneSettingsPath, "Has no SceneSettings"},
        {&data.ThemesPath, "Has no Themes"},
        {&data.SoundsPath, "Has no Sounds"},
    }};
    for (std::size_t i = 0; i < assets.size(); ++i) {
        auto bytes = Load(*_bundles, *this, *assets[i].first);
        if (!bytes) {
            return assets[i].second;
        }
        loaded[i] = std::move(*bytes);
    }
    return {};
}

void CrocoQuestValidatorResources::Validate() {
    const auto bytes = Load(*_bundles, *this, BundleDataAsset);
    const auto data = bytes ? CrocoQuestEventAssets::ReadBundleData(*bytes) : std::nullopt;
    if (!data) {
        Report(*this, "Has no BundleData");
        return FailLogic();
    }
    ByteList loaded[3];
    const std::string failure = Check(*data, loaded);
    _bundles->UnloadUnusedAssets();
    if (!failure.empty()) {
        Report(*this, failure);
        return FailLogic();
    }
    PassLogic();
    if (_onValid) {
        _onValid(*data, loaded[0], loaded[1], loaded[2]);
    }
}

CrocoQuestValidatorLocalization::CrocoQuestValidatorLocalization(
    Core::Records::MasterConfigEventPackage package, Core::ICommonEventBundles& bundles,
    Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid)
    : CrocoQuestValidatorBase(std::move(package), std::move(analyticsEventMeta)), _bundles(&bundles),
      _onValid(std::move(onValid)) {}

void CrocoQuestValidatorLocalization::Validate() {
    const auto localization = Load(*_bundles, *this, LocalizationAsset);
    if (!localization) {
        Report(*this, "Has no Localization");
        return FailLogic();
    }
    PassLogic();
    if (_onValid) {
        _onValid(*localization);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
