#pragma once

#include "app/api/GameStartPlacement.h"
#include "app/api/IHapticProvider.h"
#include "avatars/api/IAvatarsController.h"
#include "base/Event.h"
#include "board/generators/IGenerator.h"
#include "core/async/VaneQueueManager.h"
#include "economy/api/IBoosterAnimationController.h"
#include "economy/api/IBoosterFacade.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/api/IStoreRepository.h"
#include "events/framework/api/IEventsCoreWrapper.h"
#include "game_ui/board/api/IEmojiDataProvider.h"
#include "game_ui/board/api/IEmojiPopupController.h"
#include "game_ui/board/api/IScreenImprovementsWrapper.h"
#include "game_ui/board/api/TouchTypeInfo.h"
#include "game_ui/window/api/ISecondChanceController.h"
#include "l10n/api/IPlaybackController.h"
#include "platform/api/IAdsManagerTallyrun.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "platform/api/IOnboardingAnalyticsWrapper.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/controller/IGeneratorWrapper.h"
#include "session/controller/InterstitialClock.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "session/tasks/GameTasks.h"
#include "tournaments/api/ITournamentsWrapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// What the game controller of one game scene uses of the project. The
// records, the hub, the view bus, the gameplay signals, the strategies, the
// game manager, the generator and its parameters are required; every other
// service may be left null, and the controller puts its null object in its
// place (no sound, no events framework, ...; see FillOptionalDefaults).
struct GameControllerServices {
    std::shared_ptr<Data::GameProfileManager> GameProfileManager;
    std::shared_ptr<Data::UserProfileManager> UserProfileManager;
    std::shared_ptr<Data::GameModelManager> GameModelManager;
    std::shared_ptr<Data::StagesDataManager> StagesDataManager;
    std::shared_ptr<Data::GameTimeManager> GameTimeManager;
    std::shared_ptr<GameMatchesAnalyticsManager> MatchesAnalyticsManager;
    std::shared_ptr<Gameplay::GameStrategyManager> GameStrategyManager;
    std::shared_ptr<Gameplay::GameManager> GameManager;
    std::shared_ptr<IGameEvents> GameEvents;
    std::shared_ptr<IGameEventsInvoker> GameEventsInvoker;
    std::shared_ptr<ISignalsToViewSender> SignalsToViewSender;
    std::shared_ptr<ISignalsToGameplayReceiver> SignalsToGameplayReceiver;
    // The start-board generator and where each new field's parameters come from.
    std::shared_ptr<Generators::IGenerator> Generator;
    std::shared_ptr<Generators::IGeneratorWrapper> GeneratorWrapper;
    // The remote first-session field of a game type when this game is the
    // player's first-session game; null or none: no such field.
    std::function<std::optional<std::string>(GameType)> GetFirstSessionField;
    std::shared_ptr<const GameUi::TouchTypeInfo> TouchTypeInfo;
    std::shared_ptr<Boosters::IBoosterFacade> BoosterFacade;

    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParamsProvider;
    // The remote values that have no typed getter yet; null gives the defaults.
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<ChooseBonus::ChooseBonusController> ChooseBonusController;
    // Opens the choose-bonus window as a popup; the field clear then waits
    // for the controller's window end.
    std::function<void(const ChooseBonus::ChooseBonusWindowSettings&)> OpenChooseBonusWindow;
    std::shared_ptr<Boosters::IHammerBoosterController> HammerBoosterController;
    std::shared_ptr<Boosters::IBoosterAnimationController> AddBoosterAnimation;
    std::shared_ptr<const Economy::IStoreRepository> StoreRepository;
    std::shared_ptr<Economy::IExtraChallengeController> ExtraChallengeController;
    std::shared_ptr<Tallyrun::Coins::ICoinsFacade> CoinsFacade;
    std::shared_ptr<Events::IEventsCoreWrapper> EventsCoreWrapper;
    std::shared_ptr<Tournaments::ITournamentsWrapper> TournamentsWrapper;
    std::shared_ptr<Avatars::IAvatarsController> AvatarsController;
    GameUi::SecondChanceControllerFactory MakeSecondChanceController;
    std::shared_ptr<const GameUi::IScreenImprovementsWrapper> ScreenImprovements;
    std::shared_ptr<Platform::IGameAnalyticsSender> GameAnalyticsSender;
    // The bests are updated before a new game replaces the finished one.
    std::shared_ptr<Data::HighScoresFacade> HighScoresFacade;
    // Where the game scene was opened from ("g_game_start" goes out only
    // with one); null or none: no placement.
    std::function<std::optional<GameStartPlacement>()> StartPlacement;
    std::shared_ptr<Platform::IOnboardingAnalyticsWrapper> OnboardingAnalytics;
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::shared_ptr<Haptic::IHapticProvider> Haptics;

    // Interstitials between moves: all three are needed for any advert.
    std::shared_ptr<Platform::IAdsManagerTallyrun> AdsManager;
    std::shared_ptr<GameUi::IEmojiDataProvider> EmojiDataProvider;
    std::shared_ptr<GameUi::IEmojiPopupController> EmojiPopupController;
    // Null: a clock of its own over the steady clock.
    std::shared_ptr<Ads::InterstitialClock> InterstitialClock;
    std::shared_ptr<Queue::VaneQueueManager> QueueManager;

    // Whether the game scene is still the active scene; null counts as yes.
    std::function<bool()> IsGameSceneActive;
    // The application's quitting notification and state; both may be null.
    Base::Event<>* Quitting = nullptr;
    std::function<bool()> IsQuitting;
};

// Puts the null object of each optional service the caller left null in its
// place, so that a filled struct has no null to test. Kept null: the ones
// with no interface yet (the choose-bonus controller, the high scores, the
// queue manager), the adverts manager (adverts run only with one given) and
// the two window openers, whose absence changes what the game does.
void FillOptionalDefaults(GameControllerServices& services);

} // namespace Corvane::Tallyrun::Gameplay
