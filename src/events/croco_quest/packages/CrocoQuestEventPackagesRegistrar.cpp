#include "events/croco_quest/packages/CrocoQuestEventPackagesRegistrar.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The banner's themes are the event's theme provider of part 0.
constexpr std::uint32_t BannerThemesPart = 0;

} // namespace

void CrocoQuestEventPackagesRegistrar::Registered(bool& flag) {
    flag = true;
    _event->TryLaunch();
}

void CrocoQuestEventPackagesRegistrar::RegisterBanner(const std::string& bannerView, const Bytes& localization,
                                                      const Bytes& themes) {
    _event->SetBanner(bannerView);
    _registrations->AddEventLocalizationBanner(_eventId, localization);
    _registrations->AddThemesProvider(_eventId, BannerThemesPart, themes);
    Registered(_isRegisteredBanner);
}

void CrocoQuestEventPackagesRegistrar::RegisterResources(const CrocoQuestEventBundleData& bundle,
                                                         const Bytes& sceneSettings, const Bytes& themes,
                                                         const Bytes& sounds) {
    _event->SetBundle(bundle);
    _registrations->AddSceneSettings(_eventId, sceneSettings);
    _registrations->AddThemesProvider(_eventId, std::nullopt, themes);
    _registrations->AddSounds(_eventId, sounds);
    Registered(_isRegisteredResources);
}

void CrocoQuestEventPackagesRegistrar::RegisterLocalization(const Bytes& localization) {
    _registrations->AddEventLocalizationFull(_eventId, localization);
    Registered(_isRegisteredLocalization);
}

void CrocoQuestEventPackagesRegistrar::RegisterLevels(const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
                                                      const std::shared_ptr<CrocoQuestEventSequenceData>& sequence,
                                                      bool isSegmentChanged, std::uint8_t newSegment) {
    _event->SetBalance(balance, sequence, isSegmentChanged, newSegment);
    Registered(_isRegisteredLevels);
}

void CrocoQuestEventPackagesRegistrar::UnregisterAll() {
    if (_isRegisteredBanner || _isRegisteredLocalization) {
        _registrations->RemoveEventLocalization(_eventId);
    }
    if (_isRegisteredBanner || _isRegisteredResources) {
        _registrations->RemoveThemesProviders(_eventId);
    }
    if (_isRegisteredResources) {
        _registrations->RemoveSounds(_eventId);
        _registrations->RemoveSceneSettings(_eventId);
    }
    _event->UnregisterAll();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
