#include "events/water_sort/module/WaterSortBannerTemplate.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <algorithm>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

std::nullopt_t Refused(std::string_view object, std::string_view message) {
    WaterSortAnalytics::HandledException("GetBannerTemplate", object, message,
                                         Core::Analytics::ExceptionReason::invalid_value);
    return std::nullopt;
}

} // namespace

std::optional<WaterSortBannerTemplate> GetBannerTemplate(IWaterSortEvent* ev, Core::ICommonEventBundles* bundles,
                                                         bool isTablet) {
    if (!ev) {
        return Refused("ev", "ev == null");
    }
    const WaterSortEventMetaDataModel* meta = ev->MetaData();
    if (!meta) {
        return Refused("ev.Config", "ev.Config == null");
    }
    if (!meta->PackagesData) {
        return Refused("ev.Config.Packages", "ev.Config.Packages == null");
    }
    const auto& current = meta->PackagesData->Current;
    const auto banner = std::ranges::find(current, static_cast<std::uint32_t>(Core::Records::EventPackageType::Banner),
                                          &Core::Records::MasterConfigEventPackage::PackageType);
    if (banner == current.end()) {
        return std::nullopt;
    }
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
    return WaterSortBannerTemplate{*banner, path};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
