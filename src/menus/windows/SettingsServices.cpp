/*
 * Gathers a scene's game services into the one object the settings windows look up, turning
 * profile fields, haptics and sounds into small callbacks. Parts that are null leave their
 * callbacks empty, and the windows read an empty callback as a missing feature.
 */
#include "menus/windows/SettingsServices.h"

#include "core/api/IHapticProvider.h"
#include "core/di/ProjectContext.h"
#include "l10n/sound/PlaybackController.h"
#include "menus/me/MePageServices.h"
#include "records/user/UserProfileManager.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/l10n/IPlaybackMuteReasons.h"

namespace Corvane::Tallyrun::Menus {

// Null comes back both without a project context and with a context that has no such binding, so
// callers have to check.
std::shared_ptr<const SettingsServices> SettingsServices::Find() {
    if (!Core::DI::ProjectContext::IsProjectContext())
        return nullptr;
    return Core::DI::ProjectContext::TryGetInstance<SettingsServices>();
}

std::shared_ptr<SettingsServices> MakeSettingsServices(const SettingsParts& parts) {
    using Profile = UserData::UserProfileData;
    auto services = std::make_shared<SettingsServices>();
    services->App = parts.App;
    services->SupportDesk = parts.SupportDesk;
    services->Analytics = parts.Analytics;
    services->Version = parts.Version;
    services->ShowScreenUnavailable = parts.ShowScreenUnavailable;
    // A null controller must not overwrite the default one: the windows dereference Localization
    // without a check.
    if (parts.Localization)
        services->Localization = parts.Localization;
    services->PlayClickSound = [] { Sound::PlaybackController::PlaySound("UIMainButtonsPressed"); };
    auto pages = std::make_shared<ModulesImplementation::MePageServices>();
    // Without a profile the switches' callbacks and the reply flag's stay empty.
    if (parts.Profile) {
        const std::weak_ptr<Data::UserProfileManager> weak = parts.Profile;
        // Makes a reader for one bool of the profile, chosen by member pointer. It locks the
        // profile on each call, so it gives the current value, or false once the profile is gone.
        const auto getter = [weak](bool Profile::*field) {
            return [weak, field] {
                const auto p = weak.lock();
                return p && p->Profile().*field;
            };
        };
        // The matching writer; after the profile is gone, a write is dropped silently.
        const auto setter = [weak](bool Profile::*field) {
            return [weak, field](bool value) {
                if (const auto p = weak.lock())
                    p->Set(field, value);
            };
        };
        pages->IsSound = getter(&Profile::IsSound);
        pages->IsVibration = getter(&Profile::IsVibration);
        pages->IsAutoLock = getter(&Profile::IsAutoLock);
        // The profile's own sound setter holds the same mute reason as the
        // page; a reason added twice or removed when absent changes nothing.
        pages->SetSound = [weak](bool value) {
            if (const auto p = weak.lock())
                p->SetIsSound(value);
        };
        pages->SetVibration = setter(&Profile::IsVibration);
        pages->SetAutoLock = setter(&Profile::IsAutoLock);
        services->HasReceivedZendeskMessages = getter(&Profile::HasReceivedZendeskMessages);
        services->SetReceivedZendeskMessages = [weak] {
            if (const auto p = weak.lock())
                p->Set(&Profile::HasReceivedZendeskMessages, true);
        };
    }
    // The cast gives null when there is no sound controller or it does not offer mute reasons.
    pages->MuteReasons = std::dynamic_pointer_cast<Localization::IPlaybackMuteReasons>(parts.Sounds);
    pages->IsSoundMuted = [] { return Sound::PlaybackController::SoundMute(); };
    // Unlike the profile, the haptic provider is captured strongly and lives as long as these
    // callbacks.
    if (const auto haptics = parts.Haptics) {
        pages->IsHapticSupported = [haptics] { return haptics->IsHapticSupported(); };
        pages->SetHapticEnabled = [haptics](bool value) { haptics->SetEnabled(value); };
    }
    pages->Analytics = parts.Analytics;
    pages->Version = parts.Version;
    pages->Links = parts.Links;
    // Taken from services, not from parts, so the pages share the fallback when parts has no
    // localization.
    pages->Localization = services->Localization;
    pages->PlayClickSound = services->PlayClickSound;
    services->Pages = std::move(pages);
    return services;
}

} // namespace Corvane::Tallyrun::Menus
