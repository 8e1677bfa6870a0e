#include "events/postcard/packages/PostcardEventPackagesRegistrar.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

// The banner's themes are the event's theme part 0.
constexpr std::uint32_t BannerThemesPart = 0;

} // namespace

void PostcardEventPackagesRegistrar::Registered(bool& flag) {
    flag = true;
    if (_ev != nullptr) {
        _ev->TryLaunch();
    }
}

void PostcardEventPackagesRegistrar::RegisterBanner(const std::string& bannerViewPath,
                                                    const PostcardEventBannerData& bannerData) {
    if (_ev != nullptr) {
        _ev->SetBanner(bannerViewPath);
    }
    _registrations->AddEventLocalizationBanner(_eventId, bannerData.LocalizationsPath);
    _registrations->AddThemeProvider(_eventId, BannerThemesPart, bannerData.ThemesPath);
    Registered(_isRegisteredBanner);
}

void PostcardEventPackagesRegistrar::RegisterResources(const PostcardEventBundleData& bundle) {
    if (_ev != nullptr) {
        _ev->SetBundle(bundle);
    }
    _registrations->AddSceneSettings(_eventId, bundle.UiSceneSettingsPath);
    _registrations->AddThemeProvider(_eventId, std::nullopt, bundle.ThemesPath);
    _registrations->AddSoundSettings(_eventId, bundle.SoundsPath);
    Registered(_isRegisteredResources);
}

void PostcardEventPackagesRegistrar::RegisterLocalization(
    std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
    _registrations->AddEventLocalizationFull(_eventId, std::move(swap));
    Registered(_isRegisteredLocalization);
}

void PostcardEventPackagesRegistrar::RegisterLevels(const PostcardEventBalanceData& balance,
                                                    bool isSegmentChanged, std::uint8_t newSegment) {
    if (_ev != nullptr) {
        _ev->SetBalance(balance, isSegmentChanged, newSegment);
    }
    Registered(_isRegisteredLevels);
}

void PostcardEventPackagesRegistrar::UnregisterAll() {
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
    if (_ev != nullptr) {
        _ev->UnregisterAll();
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
