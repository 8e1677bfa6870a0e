/*
 * Tracks which of an event's packages are registered, adds their assets to the shared
 * registrations and takes them out again at the end. The flags link the two halves: UnregisterAll
 * removes only what they vouch for, so assets added without the matching Registered call stay
 * behind. They are not cleared, so a second UnregisterAll repeats the removals and the hook.
 */
#include "events/framework/common/EventKitPackageRegistrar.h"

namespace Corvane::Tallyrun::Events::Core {
namespace {

// The banner's themes are the event's theme provider of part 0.
constexpr std::uint32_t EventKitPackageBannerThemesPart = 0;

} // namespace

void EventKitPackageRegistrar::Registered(bool& flag) {
    // Set before the hook runs, so that a launch attempt which reads IsAllRegistered on the fourth
    // package already counts it.
    flag = true;
    if (_tryLaunch) {
        _tryLaunch();
    }
}

void EventKitPackageRegistrar::AddBannerAssets(const std::string& textsPath, const std::string& themesPath) {
    if (_registrations) {
        _registrations->AddEventLocalizationBanner(_eventId, textsPath);
        _registrations->AddThemeProvider(_eventId, EventKitPackageBannerThemesPart, themesPath);
    }
}

void EventKitPackageRegistrar::AddBundleAssets(const std::string& sceneSettingsPath,
                                               const std::string& themesPath, const std::string& soundsPath) {
    if (_registrations) {
        _registrations->AddSceneSettings(_eventId, sceneSettingsPath);
        _registrations->AddThemeProvider(_eventId, std::nullopt, themesPath);
        _registrations->AddSoundSettings(_eventId, soundsPath);
    }
}

void EventKitPackageRegistrar::UnregisterAll() {
    if (_registrations) {
        // Removal goes by event id alone, with no word on which package added the texts, so one
        // call serves either flag. The themes below work likewise: the banner adds part 0 and the
        // resources add the root provider.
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
    // Outside the block above, so the event's own hook runs even when there are no registrations.
    if (_unregisterAll) {
        _unregisterAll();
    }
}

} // namespace Corvane::Tallyrun::Events::Core
