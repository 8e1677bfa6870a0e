#pragma once

#include "base/Event.h"
#include "core/api/GameStartPlacement.h"
#include "session/api/GameType.h"
#include "session/api/ISecondChanceController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The services are only held here; a unit that calls one includes its header.
namespace Corvane::Platform {
class IAdsManagerTallyrun;
class IConfigController;
class IGameAnalyticsSender;
class IGameErrorsAndExceptionsAnalyticsSender;
class IOnboardingAnalyticsWrapper;
class IVaneCrashlytics;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun {
namespace Ads {
class InterstitialClock;
}
namespace Avatars {
class IAvatarsController;
}
namespace Boosters {
class IBoosterAnimationController;
class IBoosterFacade;
class IHammerBoosterController;
} // namespace Boosters
namespace Coins {
class ICoinsFacade;
}
namespace Data {
class GameModelManager;
class GameProfileManager;
class GameTimeManager;
class HighScoresFacade;
class StagesDataManager;
class UserProfileManager;
} // namespace Data
namespace Economy {
class IExtendedParamsProvider;
class IExtraChallengeController;
class IStoreRepository;
} // namespace Economy
namespace Events {
class IEventsCoreWrapper;
}
namespace GameUi {
class IEmojiDataProvider;
class IEmojiPopupController;
class IScreenImprovementsWrapper;
struct TouchTypeInfo;
} // namespace GameUi
namespace Generators {
class IGenerator;
class IGeneratorWrapper;
} // namespace Generators
namespace Gameplay {
class GameManager;
class GameMatchesAnalyticsManager;
class GameStrategyManager;
class IGameEvents;
class IGameEventsInvoker;
class ISignalsToGameplayReceiver;
class IStartConditionsManager;
class ISignalsToViewSender;
namespace ChooseBonus {
class IChooseBonusOffer;
struct ChooseBonusWindowSettings;
} // namespace ChooseBonus
} // namespace Gameplay
namespace Haptic {
class IHapticProvider;
}
namespace Queue {
class VaneQueueManager;
}
namespace Sound {
class IPlaybackController;
}
namespace Tournaments {
class ITournamentsWrapper;
}
} // namespace Corvane::Tallyrun

namespace Corvane::Tallyrun::Gameplay {

// What the game controller of one game scene uses of the project. The
// records, the hub, the view bus, the gameplay signals, the strategies, the
// game manager and the generator's parameters are required; every other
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
    // Where each new field's parameters come from, and the start-board
    // generator; a null generator is chosen by CreateGenerator for the
    // selected game's type when the controller is made.
    std::shared_ptr<Generators::IGeneratorWrapper> GeneratorWrapper;
    std::shared_ptr<Generators::IGenerator> Generator;
    // Generator draws from a source of its own that starts afresh with each
    // run (a seed text's): a resumed game then draws its fields so far once
    // more, from their stage records, so that its later fields come out as
    // in a run that was never cut off.
    bool GeneratorReplaysStages = false;
    // The remote first-session field of a game type when this game is the
    // player's first-session game; null or none: no such field.
    std::function<std::optional<std::string>(GameType)> GetFirstSessionField;
    // Called once the first-session board has become a game's first field,
    // so that no later game gets it; null: nothing to mark.
    std::function<void()> MarkFirstSessionFieldApplied;
    // The start pattern of a new field whose stage record names none; null:
    // no pattern.
    std::shared_ptr<IStartConditionsManager> StartConditions;
    std::shared_ptr<const GameUi::TouchTypeInfo> TouchTypeInfo;
    std::shared_ptr<Boosters::IBoosterFacade> BoosterFacade;

    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParamsProvider;
    // The remote values that have no typed getter yet; null gives the defaults.
    std::shared_ptr<Platform::IConfigController> Config;
    // The stage bonus of the default game; empty: none.
    std::shared_ptr<ChooseBonus::IChooseBonusOffer> ChooseBonusController;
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
    // The end-of-game second chance offer; empty: none.
    GameUi::SecondChanceControllerFactory MakeSecondChanceController;
    std::shared_ptr<const GameUi::IScreenImprovementsWrapper> ScreenImprovements;
    std::shared_ptr<Platform::IGameAnalyticsSender> GameAnalyticsSender;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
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
// with no interface yet (the high scores, the queue manager), the adverts
// manager (adverts run only with one given) and the choose-bonus window
// opener, whose absence changes what the game does.
void FillOptionalDefaults(GameControllerServices& services);

} // namespace Corvane::Tallyrun::Gameplay
