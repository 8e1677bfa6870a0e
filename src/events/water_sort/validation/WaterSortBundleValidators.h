#pragma once

#include "events/framework/common/ICommonEventBundles.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/validation/WaterSortValidatorBase.h"

#include <functional>
#include <string>

// The checks of the banner, resources and localisation bundles: each looks
// for every item the module needs, in a fixed order, and reports the first
// one missing as the package's validation error. `bundles` must outlive the
// validator.
namespace Corvane::Tallyrun::Events::WaterSort {

// The bundle of `package` opens and holds an asset at `path`.
bool BundleHolds(Core::ICommonEventBundles& bundles, const Core::Records::MasterConfigEventPackage& package,
                 std::uint32_t eventId, const std::string& path);

// The banner view and its settings, texts and themes. An empty path fails
// as a missing one: nothing later would load the view or its settings.
class WaterSortValidatorBanner final : public WaterSortValidatorBase {
public:
    using ValidDelegate = std::function<void(const WaterSortEventBannerData&)>;
    WaterSortValidatorBanner(Core::Records::MasterConfigEventPackage package,
                             Core::ICommonEventBundles& bundles,
                             Core::Analytics::AnalyticsEventMeta analyticsEventMeta, bool isTablet,
                             ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    Core::ICommonEventBundles* _bundles;
    bool _isTablet;
    ValidDelegate _onValid;
};

// The scene settings, themes and sounds, loaded here, and every other path
// the screens load later.
class WaterSortValidatorResources final : public WaterSortValidatorBase {
public:
    using ValidDelegate = std::function<void(const WaterSortEventBundleData&)>;
    WaterSortValidatorResources(Core::Records::MasterConfigEventPackage package,
                                Core::ICommonEventBundles& bundles,
                                Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    // The failure message, or "" when everything is there.
    std::string Check(const WaterSortEventBundleData& data);

    Core::ICommonEventBundles* _bundles;
    ValidDelegate _onValid;
};

// The full texts of the event.
class WaterSortValidatorLocalization final : public WaterSortValidatorBase {
public:
    using ValidDelegate = std::function<void()>;
    WaterSortValidatorLocalization(Core::Records::MasterConfigEventPackage package,
                                   Core::ICommonEventBundles& bundles,
                                   Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                   ValidDelegate onValid);
    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    Core::ICommonEventBundles* _bundles;
    ValidDelegate _onValid;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
