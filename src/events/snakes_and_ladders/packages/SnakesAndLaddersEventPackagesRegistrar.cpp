/*
 * Passes each validated package on in the same order: first to the event's setter, then to the
 * shared asset registration where the package has assets, and last to the base class as
 * registered. That last call comes at the end because it can set off the launch, which needs the
 * data already in place. Initialize has to run first, since an empty setter is skipped without a
 * report.
 */
#include "events/snakes_and_ladders/packages/SnakesAndLaddersEventPackagesRegistrar.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersEventPackagesRegistrar::Initialize(SetBanner setBanner, SetBundle setBundle,
                                                        SetBalance setBalance,
                                                        std::function<void()> tryLaunch,
                                                        std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    SetEventHooks(std::move(tryLaunch), std::move(unregisterAll));
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterBanner(
    const SnakesAndLaddersEventBannerData& bannerData) {
    if (_setBanner) {
        _setBanner(bannerData);
    }
    AddBannerAssets(bannerData.LocalizationsPath, bannerData.ThemesPath);
    RegisteredBanner();
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterResources(
    const SnakesAndLaddersEventBundleData& bundle) {
    if (_setBundle) {
        _setBundle(bundle);
    }
    AddBundleAssets(bundle.UiSceneSettingsPath, bundle.ThemesPath, bundle.SoundsPath);
    RegisteredResources();
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterLocalization() {
    // Without registrations only the localization is skipped; the package still counts as
    // registered, so the launch isn't held up.
    if (_registrations) {
        _registrations->AddEventLocalizationFull(EventId());
    }
    RegisteredLocalization();
}

void SnakesAndLaddersEventPackagesRegistrar::RegisterLevels(
    const Core::Records::MasterConfigEventPackage& package, const SnakesAndLaddersLevelsContent& content) {
    // Stored before the setter runs, so a setter that asks for BalanceDays() gets this package's
    // day.
    _balanceDays = content.BalanceDays;
    if (_setBalance) {
        _setBalance(package, content);
    }
    RegisteredLevels();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
