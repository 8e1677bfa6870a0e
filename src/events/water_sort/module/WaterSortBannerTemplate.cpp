/*
 * Resolves an event's banner view in steps: the packages in use, the banner package among them,
 * the bundle data, the view path, then the game's template for it. PackagesInUse and Refused
 * report bad input to analytics as invalid_value, while an absent banner package or template ends
 * quietly. Later steps rely on the null checks of earlier ones, so their order matters.
 */
#include "events/water_sort/module/WaterSortBannerTemplate.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <algorithm>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// Returning nullopt_t lets a caller report and leave with an empty optional in one statement.
std::nullopt_t Refused(std::string_view object, std::string_view message) {
    WaterSortAnalytics::HandledException("GetBannerTemplate", object, message,
                                         Core::Analytics::ExceptionReason::invalid_value);
    return std::nullopt;
}

} // namespace

const WaterSortEventPackagesDataModel* PackagesInUse(IWaterSortEvent* ev, std::string_view source) {
    const auto refuse = [source](std::string_view object, std::string_view message) {
        WaterSortAnalytics::HandledException(source, object, message,
                                             Core::Analytics::ExceptionReason::invalid_value);
        return nullptr;
    };
    if (!ev) {
        return refuse("ev", "ev == null");
    }
    const WaterSortEventMetaDataModel* meta = ev->MetaData();
    if (!meta) {
        return refuse("ev.Config", "ev.Config == null");
    }
    if (!meta->PackagesData) {
        return refuse("ev.Config.Packages", "ev.Config.Packages == null");
    }
    return meta->PackagesData.get();
}

// The result points into `packages.Current`, so it must not be kept past a change to that list.
const Core::Records::MasterConfigEventPackage* PackageInUse(const WaterSortEventPackagesDataModel& packages,
                                                            Core::Records::EventPackageType type) {
    const auto& current = packages.Current;
    const auto found = std::ranges::find(current, static_cast<std::uint32_t>(type),
                                         &Core::Records::MasterConfigEventPackage::PackageType);
    return found == current.end() ? nullptr : &*found;
}

std::optional<WaterSortBannerTemplate> GetBannerTemplate(IWaterSortEvent* ev,
                                                         Core::ICommonEventBundles* bundles, bool isTablet) {
    const WaterSortEventPackagesDataModel* packages = PackagesInUse(ev, "GetBannerTemplate");
    // Null packages were already reported by PackagesInUse, so nothing more is sent here.
    const auto* banner =
        packages ? PackageInUse(*packages, Core::Records::EventPackageType::Banner) : nullptr;
    if (!banner) {
        return std::nullopt;
    }
    // `ev` cannot be null here, because PackagesInUse answers null for a null event and the banner
    // test above has then returned.
    const WaterSortEventBannerData* data = ev->BannerBundleData();
    if (!data) {
        return Refused("ev.BannerBundleData", "ev.BannerBundleData == null");
    }
    const std::string& path = data->GetBannerPath(isTablet);
    if (path.empty()) {
        return Refused("path", "path is null or empty");
    }
    if (!bundles) {
        return Refused("_controller.Packages", "_controller.Packages is null");
    }
    // Views are builders of the game that the bundle names.
    if (!bundles->HasViewTemplate(path)) {
        return std::nullopt;
    }
    // Package and path are copied, so the result stays usable after the event's package list
    // changes.
    return WaterSortBannerTemplate{*banner, path};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
