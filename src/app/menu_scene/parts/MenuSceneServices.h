#pragma once

#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Corvane::Core {
class ContextBase;
class IDeviceTypeProvider;
} // namespace Corvane::Core
namespace Corvane::Avatars {
class AvatarsController;
}
namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::Awards::UI {
class AwardsAdapterChallenges;
class AwardsAdapterSounds;
class AwardsWrapper;
} // namespace Corvane::Awards::UI
namespace Corvane::Localization {
class ILocalizationListener;
class LocalizationController;
} // namespace Corvane::Localization
namespace Corvane::Platform {
class GScreenAnalyticsController;
class IAdsManagerTallyrun;
class IGameAnalyticsSender;
class IVaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::VaneUI {
class WindowsManager;
}
namespace Corvane::Tallyrun {
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Avatars {
class IAvatarsController;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
class HighScoresFacade;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class IExtraChallengeController;
class StoreRepository;
} // namespace Corvane::Tallyrun::Economy
namespace Corvane::Tallyrun::Events {
class IEventsCoreWrapper;
class IEventsPublicApiUi;
struct EventsSceneSettings;
} // namespace Corvane::Tallyrun::Events
namespace Corvane::Tallyrun::Gameplay {
class GameManager;
class RestartManager;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {
class ChooseBonusController;
}
namespace Corvane::Tallyrun::Menus {
class IMeWindowWrapper;
class MenuServices;
class SettingsServices;
} // namespace Corvane::Tallyrun::Menus
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Tallyrun::Tournaments {
class ITournamentsWrapper;
}

namespace Corvane::Tallyrun::MenuScene {

// What the menu scene's parts share: the project's services, found once
// when the scene starts (any may be null: the module is not in this run),
// and the scene's own objects, each filled by the part that makes it, in the
// order of the parts' list (MenuSceneParts.h). A part reads only what the
// parts before it made, or in its Bind what any part added in the first
// round. Main thread only.
struct MenuSceneServices {
    // Where the parts bind and the shipped files.
    Core::ContextBase* Context = nullptr;
    std::filesystem::path Assets;

    // The project's.
    std::shared_ptr<Gameplay::GameManager> Games;
    std::shared_ptr<Gameplay::RestartManager> Restart;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<Data::HighScoresFacade> HighScores;
    std::shared_ptr<IGlobalParametersController> GlobalParameters;
    std::shared_ptr<Gameplay::ChooseBonus::ChooseBonusController> ChooseBonus;
    std::shared_ptr<Economy::IExtraChallengeController> ExtraChallenge;
    std::shared_ptr<Economy::StoreRepository> Store;
    std::shared_ptr<Events::IEventsCoreWrapper> EventsCore;
    std::shared_ptr<Events::IEventsPublicApiUi> EventsUi;
    // The events' windows, added to the scene's registries.
    std::shared_ptr<Events::EventsSceneSettings> EventsScenes;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::GScreenAnalyticsController> Screens;
    std::shared_ptr<Platform::IAdsManagerTallyrun> Adverts;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<Tournaments::ITournamentsWrapper> Tournaments;
    std::shared_ptr<Corvane::Avatars::AvatarsController> Avatars;
    std::shared_ptr<Tallyrun::Avatars::IAvatarsController> AvatarsApi;
    std::shared_ptr<Corvane::Awards::AwardsManager> AwardsManager;
    std::shared_ptr<Core::IDeviceTypeProvider> DeviceType;
    std::shared_ptr<Localization::ILocalizationListener> LocalizationListener;
    std::shared_ptr<Localization::LocalizationController> Localization;
    // A Me window the start-up made; else the scene makes its own.
    std::shared_ptr<Menus::IMeWindowWrapper> MeWindow;
    // The settings' services; null when the start-up bound none, and then
    // the scene has neither the player's screen nor the settings windows.
    std::shared_ptr<const Menus::SettingsServices> Settings;

    // The scene's frame (MenuSceneFrame.h): its windows manager.
    VaneUI::WindowsManager* Windows = nullptr;

    // The parts'.
    // The awards screen's (AwardsPart); all null without the module.
    std::shared_ptr<Corvane::Awards::UI::AwardsAdapterSounds> AwardsSounds;
    std::shared_ptr<Corvane::Awards::UI::AwardsAdapterChallenges> AwardsChallenges;
    std::shared_ptr<Corvane::Awards::UI::AwardsWrapper> Awards;
    // Opens the awards screen (AwardsPart, in the first round); empty
    // without the module.
    std::function<void()> OpenAwards;
    // Opens the daily challenge's calendar with the game's tab bar
    // (DailyChallengePart's Bind); false when it did not open
    // (the module is not initialised). Empty without the module.
    std::function<bool(DailyChallenge::DailyChallengeCalendarOpener::OpenRequest)> OpenDailyChallengeCalendar;
    // The menus' services (MainMenuPart), bound by SceneWindowsPart.
    std::shared_ptr<Menus::MenuServices> Menu;
};

// The project's services, for the menu scene's start.
MenuSceneServices FindMenuSceneServices();

} // namespace Corvane::Tallyrun::MenuScene
