/*
 * Collects the project's services into the one struct that the menu scene's parts share. Each is
 * looked up by type at the time of the call, and one that is not found stays null without a
 * report, so the parts test for it where they can do without. Context, Assets, Windows and the
 * objects the parts make are left at their defaults here.
 */
#include "app/menu_scene/parts/MenuSceneServices.h"

#include "app/context/ProjectServices.h"
#include "avatars/core/AvatarsController.h"
#include "awards/manager/AwardsManager.h"
#include "core/api/IGlobalParametersController.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/ui/store/StoreRepository.h"
#include "engine/core/IDeviceTypeProvider.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/api/ILocalizationListener.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/windows/SettingsServices.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/preparation/GameManager.h"
#include "session/preparation/RestartManager.h"

namespace Corvane::Tallyrun::MenuScene {

// The result is a snapshot that has to be taken before the first round: a service bound afterwards
// does not appear in it.
MenuSceneServices FindMenuSceneServices() {
    MenuSceneServices s;
    s.Games = FindService<Gameplay::GameManager>();
    s.Restart = FindService<Gameplay::RestartManager>();
    s.UserProfile = FindService<Data::UserProfileManager>();
    s.GameProfile = FindService<Data::GameProfileManager>();
    s.HighScores = FindService<Data::HighScoresFacade>();
    s.GlobalParameters = FindService<IGlobalParametersController>();
    s.ChooseBonus = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
    s.ExtraChallenge = FindService<Economy::IExtraChallengeController>();
    s.Store = FindService<Economy::StoreRepository>();
    s.EventsCore = FindService<Events::IEventsCoreWrapper>();
    s.EventsUi = FindService<Events::IEventsPublicApiUi>();
    // StartWindows appends the registries in here to the scene's own.
    s.EventsScenes = FindService<Events::EventsSceneSettings>();
    s.Analytics = FindService<Platform::IGameAnalyticsSender>();
    s.Screens = FindService<Platform::GScreenAnalyticsController>();
    s.Adverts = FindService<Platform::IAdsManagerTallyrun>();
    s.SupportDesk = FindService<Platform::IVaneZendesk>();
    s.Sounds = FindService<Sound::IPlaybackController>();
    s.Coins = FindService<Coins::ICoinsFacade>();
    s.Tournaments = FindService<Tournaments::ITournamentsWrapper>();
    // Two separate lookups, so one can be null while the other is not. The avatars and Me parts
    // ask this one whether the module is on; the menu services get the interface below.
    s.Avatars = FindService<Corvane::Avatars::AvatarsController>();
    s.AvatarsApi = FindService<Tallyrun::Avatars::IAvatarsController>();
    // Being found is not enough: AwardsPart also wants it initialised.
    s.AwardsManager = FindService<Corvane::Awards::AwardsManager>();
    s.DeviceType = FindService<Core::IDeviceTypeProvider>();
    // The listener goes to the windows manager and the awards' right-to-left check, the controller
    // below to the menu's texts.
    s.LocalizationListener = FindService<Localization::ILocalizationListener>();
    s.Localization = FindService<Localization::LocalizationController>();
    // Null here makes MeScreenPart build its own window, provided the settings below are found.
    s.MeWindow = FindService<Menus::IMeWindowWrapper>();
    s.Settings = Menus::SettingsServices::Find();
    return s;
}

} // namespace Corvane::Tallyrun::MenuScene
