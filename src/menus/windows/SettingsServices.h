#pragma once

#include "core/di/Bindable.h"
#include "menus/windows/AboutContent.h"
#include "session/api/l10n/NoLocalization.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Platform {
class IGameAnalyticsSender;
class IVaneAppController;
class IVaneZendesk;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun::ModulesImplementation {
struct MePageServices;
}
namespace Corvane::Tallyrun::Data {
class UserProfileManager;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Tallyrun::Haptic {
class IHapticProvider;
}

namespace Corvane::Tallyrun::Menus {

// What the settings, sub-settings and about windows act on, bound by the
// scene that shows them; they find it when they are made. Every member may
// be empty: an entry whose action is missing hides, a missing service's
// call is left out.
class SettingsServices final : public virtual Core::Bindable {
public:
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    // The switches of the sub-settings window.
    std::shared_ptr<ModulesImplementation::MePageServices> Pages;
    std::function<bool()> HasReceivedZendeskMessages;
    std::function<void()> SetReceivedZendeskMessages;
    // Sets where the how-to-play tutorial returns to (the running game, else
    // the menu), prepares it, runs beforeLoad (may be empty), then loads the
    // game scene. Empty while the game has no tutorial manager.
    std::function<void(const std::function<void()>& beforeLoad)> OpenHowToPlay;
    // The same from the player's screen: it returns to the Me tab.
    std::function<void()> OpenMeHowToPlay;
    std::function<void()> StartMiniGame;
    std::function<void()> PlayClickSound;
    // Called after an entry asked the device for a screen of its own (help
    // centre, tickets, privacy pages) that it does not have: tells the
    // player so. Empty on a device that opens them.
    std::function<void()> ShowScreenUnavailable;
    // The game's version text.
    std::string Version;
    // The about window's version line and its shaping.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    // The bound instance, or null when none is bound.
    static std::shared_ptr<const SettingsServices> Find();
};

// The game's services a scene hands the settings windows; any may be null.
struct SettingsParts {
    std::shared_ptr<Data::UserProfileManager> Profile;
    // Also the sound engine's mute reasons when it has them.
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::shared_ptr<Haptic::IHapticProvider> Haptics;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::string Version;
    AboutLinks Links;
    // See SettingsServices::ShowScreenUnavailable; may be empty.
    std::function<void()> ShowScreenUnavailable;
    // Null: the texts read as their keys.
    std::shared_ptr<const Localization::ILocalizationController> Localization;
};

// The settings windows' services over the game's: the profile's switches
// and reply flag, the mute reasons, haptics and the click sound. The
// profile is held weakly, so the services may outlive it.
std::shared_ptr<SettingsServices> MakeSettingsServices(const SettingsParts& parts);

} // namespace Corvane::Tallyrun::Menus
