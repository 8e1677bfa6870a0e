/*
 * Checks the banner, resources and localisation packages against what their downloaded bundles
 * hold. The banner and resources checks first read a data asset through LoadAsset and then test
 * the paths written in it; the localisation check asks for one fixed asset. The tests run in order
 * and stop at the first failure, so a run of Validate ends in one call of FailWith or one of Pass,
 * and Pass hands on the data already read.
 */
#include "events/water_sort/validation/WaterSortBundleValidators.h"

#include "events/framework/common/EventKitPackageBundleChecks.h"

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
    // Package and event id both come from the validator, so the asset is looked up in the bundle
    // of the very package being checked.
    const auto bytes = bundles.LoadBytes(validator.Package(), validator.AnalyticsEventMeta().EventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    // `read` gives a result that tests false when the bytes cannot be used; a good one is moved
    // out. Callers get the same empty answer for an absent and an unreadable asset, and so report
    // one message for both.
    auto data = read(*bytes);
    return data ? std::optional(std::move(*data)) : std::nullopt;
}

} // namespace

void WaterSortValidatorBanner::Validate() {
    const std::uint32_t eventId = AnalyticsEventMeta().EventId;
    const auto data = LoadAsset(Sources(), *this, BannerDataAsset, WaterSortEventAssets::ReadBannerData);
    if (!data) {
        return FailWith("Has no BannerData");
    }
    // Only the path for this kind of device is tested, and only for being non-empty; unlike the
    // texts and themes below, the bundle is not asked whether it holds the asset.
    if (data->GetBannerPath(IsTablet()).empty()) {
        return FailWith("Has no BannerView path");
    }
    if (data->GetBannerDataPath(IsTablet()).empty()) {
        return FailWith("Has no BannerData path");
    }
    if (!Core::EventKitPackageBundles::Holds(Sources(), Package(), eventId, data->LocalizationsPath)) {
        return FailWith("Has no Localization");
    }
    if (!Core::EventKitPackageBundles::Holds(Sources(), Package(), eventId, data->ThemesPath)) {
        return FailWith("Has no Themes");
    }
    Pass(*data);
}

// Assets that must be present are tested before the plain paths, so data failing both ways gives
// the message of a missing asset.
std::string WaterSortValidatorResources::Check(const WaterSortEventBundleData& data) {
    // Loaded here: the path must be given and hold its asset.
    if (std::string missing = Core::EventKitPackageBundles::CheckLoadedAssets(
            Sources(), Package(), AnalyticsEventMeta().EventId, data.UiSceneSettingsPath, data.ThemesPath,
            data.SoundsPath);
        !missing.empty()) {
        return missing;
    }
    // Loaded by the screens: only the path is required now.
    const Core::EventKitPackageBundles::NamedPath named[] = {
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
    // Null means that no listed path is empty, which leaves the empty string below as the sign of
    // success.
    if (const char* noPath = Core::EventKitPackageBundles::FirstEmpty(named)) {
        return noPath;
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
    if (!Core::EventKitPackageBundles::Holds(Sources(), Package(), AnalyticsEventMeta().EventId,
                                             LocalizationAsset)) {
        return FailWith("Has no Localization");
    }
    Pass();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
