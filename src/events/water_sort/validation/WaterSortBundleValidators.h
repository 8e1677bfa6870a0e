#pragma once

#include "events/framework/common/EventKitDeviceValidator.h"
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

template <class Delegate>
using WaterSortBundleValidator =
    Core::EventKitPackageValidator<WaterSortValidatorBase, Core::ICommonEventBundles, Delegate>;

// The banner view and its settings, texts and themes. An empty path fails
// as a missing one: nothing later would load the view or its settings.
class WaterSortValidatorBanner final
    : public Core::EventKitDeviceValidator<
          WaterSortBundleValidator<std::function<void(const WaterSortEventBannerData&)>>> {
public:
    using EventKitDeviceValidator::EventKitDeviceValidator;
    void Validate() override;
};

// The scene settings, themes and sounds, loaded here, and every other path
// the screens load later.
class WaterSortValidatorResources final
    : public WaterSortBundleValidator<std::function<void(const WaterSortEventBundleData&)>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;

private:
    // The failure message, or "" when everything is there.
    std::string Check(const WaterSortEventBundleData& data);
};

// The full texts of the event.
class WaterSortValidatorLocalization final : public WaterSortBundleValidator<std::function<void()>> {
public:
    using EventKitPackageValidator::EventKitPackageValidator;
    void Validate() override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
