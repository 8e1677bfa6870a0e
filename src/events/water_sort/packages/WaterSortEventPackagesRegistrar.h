#pragma once

#include "events/framework/common/EventKitPackageRegistrar.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"
#include "events/water_sort/records/WaterSortSequenceDataModel.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::WaterSort {

// Takes what each validator passed, registers it for the event and asks the
// event to try its launch, which happens once all four are registered. A
// registration stays for the registrar's life: a package validated again
// repeats its steps. `registrations` must outlive it. Main thread.
class WaterSortEventPackagesRegistrar final : public Core::EventKitPackageRegistrar {
public:
    using SetBanner = std::function<void(const WaterSortEventBannerData&)>;
    using SetBundle = std::function<void(const WaterSortEventBundleData&)>;
    using SetBalance =
        std::function<void(const WaterSortSequenceDataModel&, bool isSegmentChanged, std::uint8_t)>;

    WaterSortEventPackagesRegistrar(IWaterSortEventRegistrations& registrations, std::uint32_t eventId)
        : EventKitPackageRegistrar(&registrations, eventId), _registrations(&registrations) {}

    // Once, before the downloads start.
    void Initialize(SetBanner setBanner, SetBundle setBundle, SetBalance setBalance,
                    std::function<void()> tryLaunch, std::function<void()> unregisterAll);

    void RegisterBanner(const WaterSortEventBannerData& bannerData);
    void RegisterResources(const WaterSortEventBundleData& bundle);
    void RegisterLocalization();
    void RegisterLevels(const WaterSortSequenceDataModel& sequence, bool isSegmentChanged,
                        std::uint8_t newSegment);

private:
    IWaterSortEventRegistrations* _registrations;
    SetBanner _setBanner;
    SetBundle _setBundle;
    SetBalance _setBalance;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
