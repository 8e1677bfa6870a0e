/*
 * Assembles the game scene's services, windows and controller, and takes them apart when the scene
 * is destroyed. BuildGameScene stores the asset folder, creates the context object and then the
 * controller object, and has the context configure the controller. InitContainer fills one shared
 * GameScene whose services the scene's parts extend; GameServices and ShellServices then translate
 * that set into what the game and scene controllers take. The order matters: the folder has to be
 * set before InitContainer reads it, and the GameScene must exist before ConfigureController uses
 * it.
 */
#include "app/game_scene/GameSceneContext.h"

#include "app/game_scene/ChooseBonusHooks.h"
#include "app/game_scene/EmojiSetup.h"
#include "app/game_scene/GameSceneController.h"
#include "app/game_scene/GameSceneSetup.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/SceneFrame.h"
#include "app/game_scene/parts/SecondChancePart.h"
#include "core/runtime/Runtime.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/boosters/HammerBoosterController.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreRepository.h"
#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/api/IBannerAdverts.h"
#include "platform/api/NoInterstitialAdverts.h"
#include "platform/rateus/RateUsController.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/WinScreenInterstitialController.h"
#include "platform/ui/rewarded/RewardedUiAdapter.h"
#include "platform/ui/rewarded/RewardedWrapper.h"
#include "session/api/TouchTypeInfo.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/StartConditionsManager.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Carries the folder from SetAssets to InitContainer. It is kept per runtime, so two runtimes in
// one process do not share a path.
struct SceneAssets {
    std::filesystem::path Folder;
};
// The current runtime's.
std::filesystem::path& Assets() {
    return Core::Runtime::Current().GetOrCreate<SceneAssets>().Folder;
}

// What the game controller is made with, over the scene's services.
Gameplay::GameControllerServices GameServices(GameSceneServices& s) {
    Gameplay::GameControllerServices game;
    game.GameProfileManager = s.GameProfile;
    game.UserProfileManager = s.UserProfile;
    game.GameModelManager = s.Models;
    game.StagesDataManager = s.Stages;
    game.GameTimeManager = s.GameTime;
    game.MatchesAnalyticsManager = s.Matches;
    game.GameStrategyManager = s.GameMode;
    game.GameManager = s.Games;
    game.GameEvents = s.Events;
    game.GameEventsInvoker = s.EventsInvoker;
    game.SignalsToViewSender = s.ViewSender;
    // The generator is the controller's choice (CreateGenerator).
    game.GeneratorWrapper = s.Generator;
    // Without a first-session provider both callbacks stay empty. With one, each lambda shares
    // ownership, so the provider lives as long as the game's services do.
    if (const auto firstSession = s.FirstSession) {
        game.GetFirstSessionField = [firstSession](Gameplay::GameType type) {
            return firstSession->GetFirstSessionField(type);
        };
        game.MarkFirstSessionFieldApplied = [firstSession] { firstSession->MarkApplied(); };
    }
    game.StartConditions = s.StartConditions;
    game.TouchTypeInfo = s.Touch;
    game.BoosterFacade = s.Boosters;
    // A hammer hit is charged and reported by the facade's own hammer.
    if (s.Boosters) {
        game.HammerBoosterController = s.Boosters->HammerController();
    }
    game.ExtendedParamsProvider = s.Params;
    game.Config = s.Config;
    game.StoreRepository = s.Store;
    game.AvatarsController = s.AvatarsApi;
    game.TournamentsWrapper = s.Tournaments;
    game.CoinsFacade = s.Coins;
    game.EventsCoreWrapper = s.EventsCore;
    game.ExtraChallengeController = s.BetApi;
    game.ScreenImprovements = s.Improvements;
    game.GameAnalyticsSender = s.Analytics;
    game.Errors = s.Errors;
    game.Crashlytics = s.Crashlytics;
    game.OnboardingAnalytics = s.Onboarding;
    game.Haptics = s.Haptics;
    game.Sounds = s.Sounds;
    game.QueueManager = s.Queues;
    game.HighScoresFacade = s.HighScores;
    game.EmojiDataProvider = s.EmojiData;
    // A new popup controller is made for this game over the process-wide emoji services; it is
    // null when the emoji data was not bound.
    game.EmojiPopupController = EmojiSetup::MakeController();
    game.AdsManager = s.Adverts;
    // A missing advert manager is replaced by one that stands for no interstitials, so the game
    // controller gets a non-null object.
    if (!game.AdsManager) {
        game.AdsManager = std::make_shared<Platform::NoInterstitialAdverts>();
    }
    game.MakeSecondChanceController = MakeSecondChanceFactory(s);
    // Placement and scene state are passed as functions, so the game reads them when it asks
    // rather than as they are during setup.
    game.StartPlacement = [] { return SceneHelper::GameScenePlacement(); };
    game.IsGameSceneActive = [] { return SceneHelper::IsGameScene(); };
    // Both the bonus controller and the window callback are set together or not at all, so a game
    // without a bonus has neither.
    if (s.Bonus && s.Bonus->HasBonus()) {
        game.ChooseBonusController = s.ChooseBonus;
        // Weak: the scene holds the game (through the tutorial), so a strong
        // hold here kept the whole scene, board views' controller included,
        // alive after it unloaded.
        game.OpenChooseBonusWindow = [bonus = std::weak_ptr(s.Bonus)](
                                         const Gameplay::ChooseBonus::ChooseBonusWindowSettings& settings) {
            if (const auto hooks = bonus.lock()) {
                hooks->Open(settings);
            }
        };
    }
    return game;
}

// The scene controller's shell services: adverts, the win gate, rate-us.
void ShellServices(const GameSceneServices& s, GameSceneControllerServices& services) {
    services.Gameplay = s.Gameplay;
    services.UiLocker = s.Locker;
    services.BoardViewProvider = s.BoardViewProvider;
    services.WindowsManager = s.Windows;
    services.EventsUi = s.EventsUi;
    services.EventModules = s.EventModules;
    services.Rewarded = s.Rewarded;
    services.Localization = s.Localization;
    services.AbController = s.AbController;
    // Asks the parameters on each call, so a later change is seen; without them drag select counts
    // as off.
    services.IsDragSelectEnabled = [params = s.Params] { return params && params->GetIsDragSelectEnabled(); };
    // No play time is counted under an interstitial or a rewarded advert.
    if (const auto gameAds = s.GameAds) {
        // Either kind of advert is enough to answer true. The other branch also sets a function,
        // so this callback is not empty when there is no advert service.
        services.IsAdvertShown = [gameAds] {
            return gameAds->IsInterstitialShown() || gameAds->IsRewardedShown();
        };
    } else {
        services.IsAdvertShown = [] { return false; };
    }
    // The gate is held weakly here and in DisposeWinAdGate, so the controller's services do not
    // keep it alive; once it is gone both calls do nothing.
    services.ShowWinAdIfNeeded = [winAd = std::weak_ptr(s.WinAd)](bool isDailyChallenge,
                                                                  std::function<void()> onFinish) {
        if (const auto gate = winAd.lock()) {
            gate->ShowAdIfNeeded(std::move(onFinish), isDailyChallenge);
        }
    };
    services.DisposeWinAdGate = [winAd = std::weak_ptr(s.WinAd)] {
        if (const auto gate = winAd.lock()) {
            gate->Dispose();
        }
    };
    // The callback is set only when rate-us exists. Its logic controller is fetched per event
    // because it can be null, and the event is then dropped. A win is registered as Success, a
    // loss as Failure.
    if (const auto rateUs = s.RateUs) {
        services.RegisterRateUsEvent = [rateUs](bool isWin) {
            if (Platform::RateUsLogicController* logic = rateUs->Controller()) {
                logic->RegisterEvent(isWin ? Platform::RateEventType::Success
                                           : Platform::RateEventType::Failure);
            }
        };
    }
    services.IsGameSceneActive = [] { return SceneHelper::IsGameScene(); };
    // Read once here, unlike the callbacks around it, so the scene keeps this answer for its whole
    // life.
    services.IsTablet = Corvane::Utils::ScreenUtils::IsTablet();
}

} // namespace

// Call it before the context component initialises: InitContainer copies the folder, so a later
// change does not reach a scene already built.
void GameSceneContext::SetAssets(std::filesystem::path assets) {
    Assets() = std::move(assets);
}

void GameSceneContext::InitContainer() {
    GameSceneServices found = FindGameSceneServices();
    // The context, root object and folder are filled in before the move, so the frame and all
    // parts find them in the services.
    found.Context = InternalContext().get();
    found.Root = gameObject();
    found.Assets = Assets();
    _scene = std::make_shared<GameScene>(std::move(found));
    // A reference into the shared scene, since `found` has been moved from. What the frame and the
    // parts add through it is what ConfigureController and OnDestroy later see.
    GameSceneServices& services = _scene->Services;

    SceneFrame::Make(services);
    // The first pass collects the window settings of every part before the windows start; binding
    // waits for a second pass, so a part's Bind runs after StartWindows and after all parts have
    // added their windows. Either hook may be null for a part that has no use for it.
    auto windows = std::make_shared<VaneUI::UiSceneSettings>();
    for (const GameScenePart* part : GameSceneParts) {
        if (part->AddWindows) {
            part->AddWindows(services, *windows);
        }
    }
    SceneFrame::StartWindows(services, std::move(windows));
    for (const GameScenePart* part : GameSceneParts) {
        if (part->Bind) {
            part->Bind(services);
        }
    }
}

void GameSceneContext::ConfigureController(GameSceneController& controller) {
    // Needs InitContainer to have run: _scene is used here without a null check.
    GameSceneServices& s = _scene->Services;
    GameSceneController::Setup setup;
    setup.Services.Game = GameServices(s);
    ShellServices(s, setup.Services);
    // The controller shares ownership of the scene, so the services stay alive until both the
    // context and the controller have let go.
    setup.Parts = _scene;
    setup.UiController = s.Ui;
    controller.Configure(std::move(setup));
}

void GameSceneContext::OnDestroy() {
    // The UI controller is disposed first, while the services it was built with are still in
    // place. A null _scene means InitContainer did not run, and then only the base clean-up is
    // left.
    if (_scene && _scene->Services.Ui) {
        _scene->Services.Ui->Dispose();
    }
    if (_scene) {
        GameSceneServices& s = _scene->Services;
        // The banner belongs to the game window, which goes with the scene
        // without being hidden: the device would keep drawing it over the menu.
        if (s.Banner) {
            s.Banner->HideBanner();
        }
        // The bet outlives the scene; its screens do not.
        if (s.Bet && s.BetViews) {
            s.Bet->SetViews(nullptr);
        }
        // The rewarded flow's adapter gets an empty window handle in place of this scene's.
        if (s.RewardedFlow) {
            s.RewardedFlow->UiAdapter().SetWindows({});
        }
    }
    // Comes last because the steps above still use the scene's services.
    SceneContextComponent::OnDestroy();
}

void BuildGameScene(const std::filesystem::path& assets) {
    GameSceneContext::SetAssets(assets);
    // ConfigureController below reads _scene, so the context component has to be initialised by
    // the time the controller is configured.
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<GameSceneContext>();
    auto* controller = Engine::GameObject::Create("GameSceneController")->AddComponent<GameSceneController>();
    context->ConfigureController(*controller);
}

} // namespace Corvane::Tallyrun::GameUi
