/*
 * Hands each validated package on in a fixed order: the event's own setter where there is one,
 * then the shared registrations, and last the base class's Registered call for that type. That
 * last call can lead to a launch try, so the event must already hold the data by then.
 */
#include "events/water_sort/packages/WaterSortEventPackagesRegistrar.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortEventPackagesRegistrar::Initialize(SetBanner setBanner, SetBundle setBundle,
                                                 SetBalance setBalance, std::function<void()> tryLaunch,
                                                 std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    SetEventHooks(std::move(tryLaunch), std::move(unregisterAll));
}

void WaterSortEventPackagesRegistrar::RegisterBanner(const WaterSortEventBannerData& bannerData) {
    // An unset setter is skipped, since calling an empty std::function throws; the package still
    // counts as registered.
    if (_setBanner) {
        _setBanner(bannerData);
    }
    AddBannerAssets(bannerData.LocalizationsPath, bannerData.ThemesPath);
    RegisteredBanner();
}

void WaterSortEventPackagesRegistrar::RegisterResources(const WaterSortEventBundleData& bundle) {
    if (_setBundle) {
        _setBundle(bundle);
    }
    AddBundleAssets(bundle.UiSceneSettingsPath, bundle.ThemesPath, bundle.SoundsPath);
    RegisteredResources();
}

void WaterSortEventPackagesRegistrar::RegisterLocalization() {
    // Localization brings the event no data of its own, so there is no setter to call first.
    _registrations->AddEventLocalizationFull(EventId());
    RegisteredLocalization();
}

void WaterSortEventPackagesRegistrar::RegisterLevels(const WaterSortSequenceDataModel& sequence,
                                                     bool isSegmentChanged, std::uint8_t newSegment) {
    if (_setBalance) {
        _setBalance(sequence, isSegmentChanged, newSegment);
    }
    RegisteredLevels();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
