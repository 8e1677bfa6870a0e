#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

// The banner's themes are the event's theme provider of part 0.
constexpr std::uint32_t BannerThemesPart = 0;

} // namespace

void SnakesAndLaddersEventPackagesRegistrar::Initialize(SetBanner setBanner, SetBundle setBundle,
                                                        SetBalance setBalance,
                                                        std::function<void()> tryLaunch,
                                                        std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    _tryLaunch = std::move(tryLaunch);
    _unregisterAll = std::move(unregisterAll);
}

void SnakesAndLaddersEventPackagesRegistrar::Registered(bool& flag) {
    flag = true;
    if (_tryLaunch) {
        _tryLaunch();
    }
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterBanner(
    const SnakesAndLaddersEventBannerData& bannerData) {
    if (_setBanner) {
        _setBanner(bannerData);
    }
    if (_registrations) {
        _registrations->AddEventLocalizationBanner(_eventId, bannerData.LocalizationsPath);
        _registrations->AddThemeProvider(_eventId, BannerThemesPart, bannerData.ThemesPath);
    }
    Registered(_isRegisteredBanner);
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterResources(
    const SnakesAndLaddersEventBundleData& bundle) {
    if (_setBundle) {
        _setBundle(bundle);
    }
    if (_registrations) {
        _registrations->AddSceneSettings(_eventId, bundle.UiSceneSettingsPath);
        _registrations->AddThemeProvider(_eventId, std::nullopt, bundle.ThemesPath);
        _registrations->AddSoundSettings(_eventId, bundle.SoundsPath);
    }
    Registered(_isRegisteredResources);
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterLocalization() {
    if (_registrations) {
        _registrations->AddEventLocalizationFull(_eventId);
    }
    Registered(_isRegisteredLocalization);
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterLevels(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersLevelsContent& content) {
    _balanceDays = content.BalanceDays;
    if (_setBalance) {
        _setBalance(package, content);
    }
    Registered(_isRegisteredLevels);
}

void SnakesAndLaddersEventPackagesRegistrar::UnregisterAll() {
    if (_registrations) {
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
    }
    if (_unregisterAll) {
        _unregisterAll();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
