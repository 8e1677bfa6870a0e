/*
 * Completes a GameSceneServices that FindGameSceneServices has begun: the platform step first,
 * then the economy, bonus, avatar, tournament, event, sound and localization lookups. Most fields
 * take whatever the lookup gives, null included, while the touch kind, the board view provider and
 * the tutorial manager get a fresh object when the project has none. Routines has to be set before
 * the tutorial manager, because the fallback manager is built from it.
 */
#include "app/context/ProjectServices.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "avatars/core/AvatarsController.h"
#include "core/api/IHapticProvider.h"
#include "core/async/VaneQueueManager.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/ui/store/StoreRepository.h"
#include "engine/core/RoutineManager.h"
#include "events/framework/api/EventModuleIdentity.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "l10n/api/ILocalizationListener.h"
#include "menus/windows/SettingsServices.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IEmojiPopupEvents.h"
#include "session/api/TouchTypeInfo.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "session/bonus/ChooseBonusController.h"
#include "tournaments/ui/widget/TournamentsWinScreenCard.h"

namespace Corvane::Tallyrun::GameUi {

void FindGameSceneShellServices(GameSceneServices& s) {
    FindGameScenePlatformServices(s);
    s.Coins = FindService<Coins::ICoinsFacade>();
    s.Store = FindService<Economy::StoreRepository>();
    // The bet is looked up twice, as the concrete controller and as its interface, and so are the
    // avatars and the events wrapper below. These are separate lookups: a null check on Bet
    // doesn't cover BetApi.
    s.Bet = FindService<ExtraChallenge::ExtraChallengeController>();
    s.BetApi = FindService<Economy::IExtraChallengeController>();
    s.ChooseBonus = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
    s.BonusCatalog = FindService<Gameplay::ChooseBonus::BonusModificatorCatalog>();
    s.Avatars = FindService<Corvane::Avatars::AvatarsController>();
    s.AvatarsApi = FindService<Tallyrun::Avatars::IAvatarsController>();
    s.Tournaments = FindService<Tournaments::ITournamentsWrapper>();
    s.TournamentsCard = FindService<Tournaments::TournamentsWinScreenCard>();
    s.EventsBinding = FindService<Events::Binding::EventsCoreWrapper>();
    s.EventsCore = FindService<Events::IEventsCoreWrapper>();
    s.EventsUi = FindService<Events::IEventsPublicApiUi>();
    s.EventModules = FindService<EventModuleIdentities>();
    s.Sounds = FindService<Sound::IPlaybackController>();
    s.Haptics = FindService<Haptic::IHapticProvider>();
    s.Queues = FindService<Queue::VaneQueueManager>();
    s.LocalizationListener = FindService<Localization::ILocalizationListener>();
    s.Localization = FindService<Localization::LocalizationController>();
    s.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    s.Crashlytics = FindService<Platform::IVaneCrashlytics>();
    // The manager comes from its own Instance() instead of FindService, and the struct holds it as
    // a plain pointer, so copying or dropping the struct doesn't affect its life.
    s.Routines = ::Corvane::Utils::RoutineManager::Instance();
    s.EmojiData = FindService<IEmojiDataProvider>();
    s.EmojiEvents = FindService<IEmojiPopupEventsReceiver>();
    s.Touch = FindService<TouchTypeInfo>();
    if (!s.Touch) {
        s.Touch = std::make_shared<TouchTypeInfo>();
    }
    s.BoardViewProvider = FindService<BoardViewProvider>();
    // The fallback belongs to this one call: a second scene start without a project-wide provider
    // makes another, and the two are separate objects.
    if (!s.BoardViewProvider) {
        s.BoardViewProvider = std::make_shared<BoardViewProvider>();
    }
    s.Tutorials = FindService<TutorialManager>();
    if (!s.Tutorials) {
        TutorialManager::Services roads;
        roads.Routines = s.Routines;
        s.Tutorials = std::make_shared<TutorialManager>(std::move(roads));
    }
    // Keeps just the yes or no, taken at this moment: settings services bound later leave the flag
    // false in this struct.
    s.HasSettingsWindow = Menus::SettingsServices::Find() != nullptr;
}

} // namespace Corvane::Tallyrun::GameUi
