#pragma once

#include "base/Subscription.h"
#include "game_ui/board/view/BoardSceneTree.h"

#include <filesystem>
#include <memory>

namespace Corvane::Core {
class ContextBase;
}
namespace Corvane::Engine {
class GameObject;
class Sprite;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun {
struct EventModuleIdentities;
}
namespace Corvane::Avatars {
class AvatarsController;
}
namespace Corvane::Localization {
class ILocalizationListener;
class LocalizationController;
} // namespace Corvane::Localization
namespace Corvane::Platform {
class AdsManagerTallyrun;
class IGameErrorsAndExceptionsAnalyticsSender;
class IVaneCrashlytics;
class IAdsManagerTallyrun;
class IBannerAdverts;
class IConfigController;
class IGameAnalyticsSender;
class IOnboardingAnalyticsWrapper;
class IRewardedWrapper;
class ITutorialAnalyticsSender;
class IVaneAbController;
class IVaneZendesk;
class RateUsController;
class RateUsUiAdapter;
class RewardedWrapper;
class WinScreenInterstitialController;
} // namespace Corvane::Platform
namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Tallyrun::Tournaments {
class ITournamentsWrapper;
class TournamentsWinScreenCard;
} // namespace Corvane::Tallyrun::Tournaments
namespace Corvane::VaneUI {
class CanvasScalerUtil;
class WindowsManager;
} // namespace Corvane::VaneUI
namespace Corvane::Tallyrun {
class IGlobalParametersController;
}
namespace Corvane::Tallyrun::Avatars {
class IAvatarsController;
}
namespace Corvane::Tallyrun::Boosters {
class BoosterFacade;
}
namespace Corvane::Tallyrun::Boosters::Views::BoosterButtonBuilder {
struct BoosterIcons;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
class GameTimeManager;
class HighScoresFacade;
class StagesDataManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
class IExtraChallengeController;
class StoreRepository;
} // namespace Corvane::Tallyrun::Economy
namespace Corvane::Tallyrun::Events {
class IEventsCoreWrapper;
class IEventsPublicApiUi;
} // namespace Corvane::Tallyrun::Events
namespace Corvane::Tallyrun::Events::Binding {
class EventsCoreWrapper;
}
namespace Corvane::Tallyrun::ExtraChallenge {
class ExtraChallengeController;
}
namespace Corvane::Tallyrun::Gameplay {
class GameManager;
class GameMatchesAnalyticsManager;
class GameStrategyManager;
class GameUiLocker;
class IGameEvents;
class IGameEventsInvoker;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
class SignalsToGameplay;
class StartConditionsManager;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Gameplay::ChooseBonus {
struct BonusModificatorCatalog;
class ChooseBonusController;
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
namespace Corvane::Tallyrun::Generators {
class FirstSessionProvider;
class IGeneratorWrapper;
} // namespace Corvane::Tallyrun::Generators
namespace Corvane::Tallyrun::Haptic {
class IHapticProvider;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Tallyrun::Utils {
class UpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

class BoardStyleProviderCreator;
class BoardView;
class BoardViewController;
class BoardViewProvider;
class CellViewFactory;
class ChooseBonusHooks;
class ExtraChallengeSceneViews;
class GameSceneUiController;
class IEmojiDataProvider;
class IEmojiPopupEventsReceiver;
class ScreenImprovementsWrapper;
struct TouchTypeInfo;
class TutorialManager;
class IWinScreenEvents;

// What the game scene's parts share: the project's services, found once
// when the scene starts (any may be null: the module is not in this run),
// and the scene's own objects, each filled by the part that makes it, in the
// order of the parts' list (GameSceneParts.h). A part reads only what the
// parts before it made. Main thread only.
struct GameSceneServices {
    // Where the parts bind, the scene context's object and the shipped files.
    Core::ContextBase* Context = nullptr;
    Engine::GameObject* Root = nullptr;
    std::filesystem::path Assets;

    // The project's.
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> ViewReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> ViewSender;
    std::shared_ptr<Gameplay::IGameEvents> Events;
    std::shared_ptr<Gameplay::IGameEventsInvoker> EventsInvoker;
    std::shared_ptr<Data::GameModelManager> Models;
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::HighScoresFacade> HighScores;
    std::shared_ptr<Data::StagesDataManager> Stages;
    std::shared_ptr<Data::GameTimeManager> GameTime;
    std::shared_ptr<Gameplay::GameManager> Games;
    std::shared_ptr<Gameplay::GameStrategyManager> GameMode;
    std::shared_ptr<Gameplay::GameMatchesAnalyticsManager> Matches;
    std::shared_ptr<Gameplay::StartConditionsManager> StartConditions;
    std::shared_ptr<Generators::IGeneratorWrapper> Generator;
    std::shared_ptr<Generators::FirstSessionProvider> FirstSession;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    std::shared_ptr<IGlobalParametersController> GlobalParameters;
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Platform::IVaneAbController> AbController;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::IOnboardingAnalyticsWrapper> Onboarding;
    std::shared_ptr<Platform::ITutorialAnalyticsSender> TutorialAnalytics;
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    std::shared_ptr<Platform::RewardedWrapper> RewardedFlow;
    std::shared_ptr<Platform::AdsManagerTallyrun> GameAds;
    std::shared_ptr<Platform::IAdsManagerTallyrun> Adverts;
    std::shared_ptr<Platform::IBannerAdverts> Banner;
    std::shared_ptr<Platform::RateUsController> RateUs;
    std::shared_ptr<Platform::RateUsUiAdapter> RateUsUi;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<Economy::StoreRepository> Store;
    std::shared_ptr<ExtraChallenge::ExtraChallengeController> Bet;
    std::shared_ptr<Economy::IExtraChallengeController> BetApi;
    std::shared_ptr<Gameplay::ChooseBonus::ChooseBonusController> ChooseBonus;
    std::shared_ptr<Gameplay::ChooseBonus::BonusModificatorCatalog> BonusCatalog;
    std::shared_ptr<Corvane::Avatars::AvatarsController> Avatars;
    std::shared_ptr<Tallyrun::Avatars::IAvatarsController> AvatarsApi;
    // Null without the module: the session then uses none.
    std::shared_ptr<Tournaments::ITournamentsWrapper> Tournaments;
    // The result screen's tournament card; null without the module's windows.
    std::shared_ptr<Tournaments::TournamentsWinScreenCard> TournamentsCard;
    std::shared_ptr<Events::Binding::EventsCoreWrapper> EventsBinding;
    // The result screens' side of the events, made by the win screen's part
    // over EventsBinding; null without it.
    std::shared_ptr<IWinScreenEvents> WinScreenEvents;
    std::shared_ptr<Events::IEventsCoreWrapper> EventsCore;
    std::shared_ptr<Events::IEventsPublicApiUi> EventsUi;
    // Who the installed event modules are; null without the framework.
    std::shared_ptr<const EventModuleIdentities> EventModules;
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::shared_ptr<Haptic::IHapticProvider> Haptics;
    std::shared_ptr<Queue::VaneQueueManager> Queues;
    std::shared_ptr<Localization::ILocalizationListener> LocalizationListener;
    std::shared_ptr<Localization::LocalizationController> Localization;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
    // The kept host of the scene's delayed steps, which outlive its views.
    ::Corvane::Utils::RoutineManager* Routines = nullptr;
    std::shared_ptr<IEmojiDataProvider> EmojiData;
    std::shared_ptr<IEmojiPopupEventsReceiver> EmojiEvents;
    // The project's touch kind, else the scene's own.
    std::shared_ptr<TouchTypeInfo> Touch;
    // The project's holder of the running game's bus and lock, else the
    // scene's own; the scene's start fills it.
    std::shared_ptr<GameUi::BoardViewProvider> BoardViewProvider;
    // The run's tutorial manager; a scene made without one (a test's) has
    // its own, which counts every tutorial as the first after install.
    std::shared_ptr<TutorialManager> Tutorials;
    // Whether the start-up bound the settings window's services.
    bool HasSettingsWindow = false;

    // The scene's frame (SceneFramePart).
    std::shared_ptr<Gameplay::SignalsToGameplay> Gameplay;
    std::shared_ptr<Gameplay::GameUiLocker> Locker;
    Utils::UpdateProvider* Update = nullptr;
    BoardSceneTree Tree;
    // The board canvas' scaler: a phone made wide keeps the board centred.
    VaneUI::CanvasScalerUtil* BoardScaler = nullptr;
    VaneUI::WindowsManager* Windows = nullptr;
    // The best-score trophy of the game window and the win screen.
    std::shared_ptr<Engine::Sprite> Trophy;

    // The parts'.
    std::shared_ptr<GameSceneUiController> Ui;
    std::shared_ptr<Engine::Sprite> CellSprite;
    std::shared_ptr<ScreenImprovementsWrapper> Improvements;
    std::shared_ptr<BoardStyleProviderCreator> Styles;
    std::shared_ptr<BoardScrollController> Scroll;
    std::shared_ptr<CellViewFactory> Factory;
    std::shared_ptr<BoardView> View;
    std::shared_ptr<BoardViewController> Controller;
    std::shared_ptr<Boosters::BoosterFacade> Boosters;
    // The booster buttons' pictures of the game and tutorial windows.
    std::shared_ptr<const Boosters::Views::BoosterButtonBuilder::BoosterIcons> BoosterIcons;
    // The win screen's coin box card and its popup.
    std::shared_ptr<Engine::Sprite> CoinsBoxCoin;
    std::shared_ptr<Engine::Sprite> CoinsBoxPanel;
    // The coin bet's screens of this scene, handed to its controller.
    std::shared_ptr<ExtraChallengeSceneViews> BetViews;
    // The "game_win" interstitial of this scene; disposed at unload.
    std::shared_ptr<Platform::WinScreenInterstitialController> WinAd;
    std::shared_ptr<ChooseBonusHooks> Bonus;
    // Re-themes the board when the player applies another store item.
    Base::Subscription StoreStyleChanged;
};

// The project's services, for a scene context's start.
GameSceneServices FindGameSceneServices();
// The platform, economy, modules' and screens' part of it.
void FindGameSceneShellServices(GameSceneServices& services);
// The platform's adverts, analytics, store review and support part of that.
void FindGameScenePlatformServices(GameSceneServices& services);

} // namespace Corvane::Tallyrun::GameUi
