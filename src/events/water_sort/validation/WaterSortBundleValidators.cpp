#include "events/water_sort/validation/WaterSortBundleValidators.h"

#include "events/framework/common/PackageKitBundleChecks.h"

#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

constexpr const char* BannerDataAsset = "WaterSortEventBannerData.asset";
constexpr const char* LocalizationAsset = "WaterSortLocalizationFiles_Full.asset";

// The data asset `name` of the bundle read by `read`; none when it is
// missing or unreadable.
template <class Read>
auto LoadAsset(Core::ICommonEventBundles& bundles, const WaterSortValidatorBase& validator, const char* name,
               Read read)
    -> std::optional<std::remove_cvref_t<decltype(*read(std::span<const std::uint8_t>()))>> {
    const auto bytes = bundles.LoadBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    auto data = read(*bytes);
    return data ? std::optional(std::move(*data)) : std::nullopt;
}

} // namespace

WaterSortValidatorBanner::WaterSortValidatorBanner(Core::Records::MasterConfigEventPackage package,
                                                   Core::ICommonEventBundles& bundles,
                                                   Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                                   bool isTablet, ValidDelegate onValid)
    : PackageKitValidator(std::move(package), bundles, std::move(analyticsEventMeta), std::move(onValid)),
      _isTablet(isTablet) {}

void WaterSortValidatorBanner::Validate() {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto data = LoadAsset(Sources(), *this, BannerDataAsset, WaterSortEventAssets::ReadBannerData);
    if (!data) {
        return FailWith("Has no BannerData");
    }
    if (data->GetBannerPath(_isTablet).empty()) {
        return FailWith("Has no BannerView path");
    }
    if (data->GetBannerDataPath(_isTablet).empty()) {
        return FailWith("Has no BannerData path");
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

std::string WaterSortValidatorResources::Check(const WaterSortEventBundleData& data) {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    // Loaded here: the path must be given and hold its asset.
    const std::tuple<const std::string*, const char*, const char*> loaded[] = {
        {&data.UiSceneSettingsPath, "Has no UiSceneSettingsPath", "Has no SceneSettings"},
        {&data.ThemesPath, "Has no ThemesPath", "Has no Themes"},
        {&data.SoundsPath, "Has no SoundsPath", "Has no Sounds"}};
    for (const auto& [path, noPath, noAsset] : loaded) {
        if (path->empty()) {
            return noPath;
        }
        if (!Core::PackageKitBundles::Holds(Sources(), Package(), eventId, *path)) {
            return noAsset;
        }
    }
    // Loaded by the screens: only the path is required now.
    const std::pair<const std::string*, const char*> named[] = {
        {&data.TutorialsPath, "Has no TutorialsPath"},
        {&data.RewardsPath, "Has no RewardsPath"},
        {&data.EventScreenScriptableDataPath, "Has no EventScreenScriptableDataPath"},
        {&data.EventScreenFlowerScriptableDataPath, "Has no EventScreenFlowerScriptableDataPath"},
        {&data.WinScreenWidgetPath, "Has no WinScreenWidgetPath"},
        {&data.WidgetDataPath, "Has no WidgetDataPath"},
        {&data.PromoWidgetDataPath, "Has no PromoWidgetDataPath"},
        {&data.WalletWidgetDataPath, "Has no WalletWidgetDataPath"},
        {&data.MoreMovesPopupContentPath, "Has no MoreMovesPopupContentPath "},
        {&data.FinishContentLosePath, "Has no FinishContentLosePath"},
        {&data.AppIconScriptableDataPath, "Has no AppIconScriptableDataPath"}};
    for (const auto& [path, noPath] : named) {
        if (path->empty()) {
            return noPath;
        }
    }
    return {};
}

void WaterSortValidatorResources::Validate() {
    const auto data = LoadAsset(Sources(), *this, WaterSortEventAssets::BundleDataAsset,
                                WaterSortEventAssets::ReadBundleData);
    if (!data) {
        return FailWith("Has no BundleData");
    }
    if (const std::string failure = Check(*data); !failure.empty()) {
        return FailWith(failure);
    }
    Pass(*data);
}

void WaterSortValidatorLocalization::Validate() {
    if (!Core::PackageKitBundles::Holds(Sources(), Package(), AnalyticsEventMeta().EventId,
                                        LocalizationAsset)) {
        return FailWith("Has no Localization");
    }
    Pass();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
