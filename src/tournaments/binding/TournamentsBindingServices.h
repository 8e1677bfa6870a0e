#pragma once

#include "core/api/GameStartPlacement.h"
#include "session/api/GameType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Awards {
class AwardsManager;
}
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Localization {
class LocalizationControllerBase;
}
namespace Corvane::Net {
class IResourcesProvider;
class IWebRequestProvider;
} // namespace Corvane::Net
namespace Corvane::Platform {
class IConfigController;
class IVaneAbController;
class IVaneAppController;
class VaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Data {
class IGameProfileManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Tournaments {

class IPlayerAvatarController;
class ITournamentsUiWindows;
class TournamentsServerLink;

// How a tournament game starts, as the shell does it. An empty function
// does nothing (answers false or 0).
struct TournamentsLevelStart {
    std::function<void(Gameplay::GameType)> PrepareGame;
    // Shows the "game_start" interstitial; true when one shows, then
    // `onClosed` runs once it has closed.
    std::function<bool(std::function<void()> onClosed)> ShowGameStartInterstitial;
    std::function<void(GameStartPlacement)> LoadGameScene;
    // Games played since the app came to the front.
    std::function<std::int32_t()> PlayTimesInCurrentSession;
};

// What the binding is built with. Every pointer but the avatar controller
// is required and outlives the binding; the functions may be empty.
struct TournamentsBindingServices {
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::IGameProfileManager> GameProfile;
    TournamentsLevelStart LevelStart;
    // The menu scene is loaded and the main menu is on top.
    std::function<bool()> MainMenuMayShowPopup;
    // The windows of the loaded scene; null when none.
    std::function<VaneUI::IWindowsManager*()> WindowsManager;
    std::function<void()> PlayClickSound;
    // The game's text key-value store: the module's old entries live there.
    std::shared_ptr<DataManagement::IDataProvider> TextStore;
    LocalDataStorage::LocalStorage* LocalStorage = nullptr;
    // The module's own transport.
    std::shared_ptr<Net::IWebRequestProvider> Requests;
    std::shared_ptr<TournamentsServerLink> Link;
    ::Corvane::Utils::RoutineManager* RoutineHost = nullptr;
    Platform::IVaneAbController* Ab = nullptr;
    Net::IResourcesProvider* Resources = nullptr;
    Awards::AwardsManager* Awards = nullptr;
    // The game's texts, where a tournament bundle's texts are added.
    std::shared_ptr<Localization::LocalizationControllerBase> Localization;
    Platform::IVaneAppController* App = nullptr;
    Platform::IConfigController* Config = nullptr;
    Platform::VaneZendesk* SupportDesk = nullptr;
    // Null: avatars are off.
    std::shared_ptr<IPlayerAvatarController> Avatars;
    bool IsTablet = false;
    bool CustomBanners = false;
    // The module's windows over the game's window manager; null: no
    // tournament screen or popup shows.
    std::shared_ptr<ITournamentsUiWindows> Windows;
    // The support desk's help centre; may be empty.
    std::function<void()> ShowHelpCenter;
};

} // namespace Corvane::Tallyrun::Tournaments
