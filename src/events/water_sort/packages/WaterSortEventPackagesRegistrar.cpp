#include "events/water_sort/packages/WaterSortEventPackagesRegistrar.h"

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

// The banner's themes are the event's theme provider of part 0.
constexpr std::uint32_t BannerThemesPart = 0;

} // namespace

void WaterSortEventPackagesRegistrar::Initialize(SetBanner setBanner, SetBundle setBundle,
                                                 SetBalance setBalance, std::function<void()> tryLaunch,
                                                 std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    _tryLaunch = std::move(tryLaunch);
    _unregisterAll = std::move(unregisterAll);
}

void WaterSortEventPackagesRegistrar::Registered(bool& flag) {
    flag = true;
    if (_tryLaunch) {
        _tryLaunch();
    }
}

void WaterSortEventPackagesRegistrar::RegisterBanner(const WaterSortEventBannerData& bannerData) {
    if (_setBanner) {
        _setBanner(bannerData);
    }
    _registrations->AddEventLocalizationBanner(_eventId, bannerData.LocalizationsPath);
    _registrations->AddThemeProvider(_eventId, BannerThemesPart, bannerData.ThemesPath);
    Registered(_isRegisteredBanner);
}

void WaterSortEventPackagesRegistrar::RegisterResources(const WaterSortEventBundleData& bundle) {
    if (_setBundle) {
        _setBundle(bundle);
    }
    _registrations->AddSceneSettings(_eventId, bundle.UiSceneSettingsPath);
    _registrations->AddThemeProvider(_eventId, std::nullopt, bundle.ThemesPath);
    _registrations->AddSoundSettings(_eventId, bundle.SoundsPath);
    Registered(_isRegisteredResources);
}

void WaterSortEventPackagesRegistrar::RegisterLocalization() {
    _registrations->AddEventLocalizationFull(_eventId);
    Registered(_isRegisteredLocalization);
}

void WaterSortEventPackagesRegistrar::RegisterLevels(const WaterSortSequenceDataModel& sequence,
                                                     bool isSegmentChanged, std::uint8_t newSegment) {
    if (_setBalance) {
        _setBalance(sequence, isSegmentChanged, newSegment);
    }
    Registered(_isRegisteredLevels);
}

void WaterSortEventPackagesRegistrar::UnregisterAll() {
    if (_isRegisteredBanner || _isRegisteredLocalization) {
        _registrations->RemoveEventLocalization(_eventId);
    }
    if (_isRegisteredBanner || _isRegisteredResources) {
        _registrations->RemoveThemeProviders(_eventId);
    }
    if (_isRegisteredResources) {
        _registrations->RemoveSoundSettings(_eventId);
        _registrations->RemoveSceneSettings(_eventId);
    }
    if (_unregisterAll) {
        _unregisterAll();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
