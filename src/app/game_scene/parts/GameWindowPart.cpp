/*
 * Brings the game window into the scene and gives the scene its way of reaching it. GameWindowPart
 * supplies two steps: one registers the window's template and sprites, the other gathers the
 * shared services into a GameWindowServices and binds it in the scene's context. GameScene then
 * opens the window and looks it up again through the window manager when it needs a view. Those
 * lookups see the top window alone, so they find nothing while another kind of window covers it.
 */
#include "app/debug/RuntimeDebugMenuController.h"
#include "app/debug/SettingsDebugWindowController.h"
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "core/di/ServiceBinding.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "economy/ui/store/StoreRepository.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/GameViewCoinsValueProvider.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/emoji/EmojiPopupViews.h"
#include "game_ui/board/scroll/BoardScrollButtonsController.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/seeds/SeedView.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowServices.h"
#include "game_ui/window/GameWindowSettings.h"
#include "game_ui/window/GameWindowTemplate.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/api/IGameScreenWidget.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "l10n/LocalizationControllerBase.h"
#include "platform/ads/BannerRectHandler.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/StagesDataManager.h"
#include "session/input/GameUiLocker.h"
#include "session/modes/GameStrategyManager.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The predicate holds the localization weakly, so storing it doesn't lengthen that object's life.
// With no controller, or one already gone, it answers false and the popups count as not Arabic.
void AddGameWindow(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    EmojiPopupViewBase::SetIsArabic([localization = std::weak_ptr(s.Localization)] {
        const auto controller = localization.lock();
        return controller && controller->IsArabic();
    });
    // The trophy is the sprite SceneFrame::Make loaded, so the frame has to exist before this
    // step; the other sprites are loaded here from Assets.
    GameWindowTemplate::Register({SceneSprite(s.Assets, "onboarding_hand"), s.Trophy,
                                  SceneSprite(s.Assets, "coin"), SceneSprite(s.Assets, "menu/back"),
                                  SceneSprite(s.Assets, "menu/me_settings"),
                                  SceneSprite(s.Assets, "menu/store")});
    GameWindowTemplate::AddTo(windows);
}

// The game window's advert banner, placed over the area the window leaves
// for it.
std::function<bool(Engine::RectTransform&)>
BannerAreaChanged(std::shared_ptr<Platform::AdsManagerTallyrun> gameAds) {
    // gameAds must not be null, which BindGameWindow checks before calling. The result says
    // whether a banner needs room: a height of 50 gives true, 0 gives false.
    return [gameAds = std::move(gameAds)](Engine::RectTransform& area) {
        auto* handler = area.gameObject()->GetComponent<Platform::BannerRectHandler>();
        if (!handler) {
            handler = area.gameObject()->AddComponent<Platform::BannerRectHandler>();
        }
        handler->Apply(*gameAds);
        return gameAds->GetBannerHeight() > 0;
    };
}

// The board's style is an override decorator the store writes into.
Base::Subscription FollowStoreStyle(const GameSceneServices& s) {
    // The subscription lives in the scene's services, next to the objects it acts on, so store,
    // styles and controller are captured weakly, and a change that arrives after one of them is
    // gone does nothing. Models is captured strongly and may be null, in which case the tutorial
    // check is skipped.
    return s.Store->StyleChanged().Subscribe([store = std::weak_ptr(s.Store),
                                              styles = std::weak_ptr(s.Styles),
                                              controller = std::weak_ptr(s.Controller), models = s.Models] {
        const auto repository = store.lock();
        const auto creator = styles.lock();
        const auto board = controller.lock();
        if (!repository || !creator || !board ||
            (models && models->GameType() == Gameplay::GameType::Tutorial)) {
            return;
        }
        // The themed style is built from the provider's Base(), not from the provider itself, and
        // before ResetStyle, so that the reset finds the new style in place.
        repository->CreateThemedStyle(creator->GetBoardStyleProvider()->Base());
        board->ResetStyle(true);
    });
}

// Needs the parts that make Improvements, Boosters, Controller and Scroll to have run: their
// pointers are copied as they are now, and a later change of those fields in s doesn't reach the
// window.
void BindGameWindow(GameSceneServices& s) {
    auto window = std::make_shared<GameWindowServices>();
    window->GameProfile = s.GameProfile;
    window->GameModel = s.Models;
    window->Localization = s.Localization;
    window->Routines = s.Routines;
    window->GameMode = s.GameMode;
    window->Analytics = s.Analytics;
    window->HighScores = s.HighScores;
    window->EmojiEvents = s.EmojiEvents;
    window->Haptics = s.Haptics;
    window->Sounds = s.Sounds;
    window->Improvements = s.Improvements;
    window->GameEvents = s.Events;
    window->SignalsReceiver = s.ViewReceiver;
    window->SignalsSender = s.ViewSender;
    if (s.SupportDesk) {
        window->SupportDesk = s.SupportDesk;
    }
    window->Boosters = s.Boosters;
    // The booster buttons' adverts go through the game's one rewarded flow.
    window->Rewarded = s.Rewarded;
    if (const auto coins = s.Coins) {
        window->GameViewCoins = std::make_shared<Coins::GameViewCoinsValueProvider>(
            coins, std::make_shared<Coins::ActualCoinsValueProvider>(coins));
    }
    if (const auto bet = s.Bet) {
        // The controller lives for the whole run, longer than any window.
        window->BetProgress.IsActive = [bet] { return bet->IsActive(); };
        window->BetProgress.State = [bet] { return bet->State(); };
        window->BetProgress.StateChanged = &bet->StateChanged();
    }
    window->BoosterIcons = std::make_shared<const Boosters::Views::BoosterButtonBuilder::BoosterIcons>(
        Boosters::Views::BoosterButtonBuilder::LoadIcons(s.Assets));
    window->Params = s.Params;
    window->UiLocker = s.Locker;
    window->BoardViewController = s.Controller;
    // The one scroll controller of the board: the banner's room, the add
    // hand and the scroll buttons move the board through it.
    window->BoardScroll = s.Scroll;
    // Both are dereferenced when the buttons are made, so the factory is left unset if either is
    // missing; signals and events are passed on unchecked.
    if (s.Scroll && s.Params) {
        // The scene's scroll controller and the remote values outlive the
        // window, which unloads its buttons first.
        window->MakeScrollButtons = [scroll = s.Scroll, params = s.Params, signals = s.ViewReceiver,
                                     events = s.Events](BoardScrollButtonsContent* page) {
            return std::make_unique<BoardScrollButtonsController>(*params, *scroll, signals, events, page);
        };
    }
    window->Banner = s.Banner;
    if (s.GameAds) {
        window->BannerAreaChanged = BannerAreaChanged(s.GameAds);
    }
    if (s.Store) {
        window->Store = s.Store;
        // Styles and Controller must be set by now: the handler takes weak pointers to them here,
        // and one taken from a null pointer stays empty, so store changes would be ignored for the
        // whole scene.
        s.StoreStyleChanged = FollowStoreStyle(s);
    }
    if (s.Windows && RuntimeDebugMenuController::IsAllowed()) {
        // The scene's window manager outlives the game window's services.
        window->OpenDeveloperPage = [windows = s.Windows] { windows->Open<SettingsDebugWindowController>(); };
    }
    window->ScreenWidgets = ::Corvane::Core::DI::FindService<GameUi::GameScreenWidgets>();
    window->Queues = s.Queues;
    if (s.Params) {
        window->IsScreenWidgetEnabled = [params = s.Params] { return params->GetIsPfhTostEnabled(); };
    }
    s.BoosterIcons = window->BoosterIcons;
    s.Context->Bind<GameWindowServices>(window);
}

} // namespace

const GameScenePart GameWindowPart{AddGameWindow, BindGameWindow};

// The same signals object goes in twice; SignalsToGameplay serves both sides, and the scene's
// frame binds it as receiver and as sender. Windows and Tree come from that frame, so it has to be
// made first.
void GameScene::OpenGameWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay,
                               const std::shared_ptr<Gameplay::GameUiLocker>& locker) {
    const GameWindowSettings settings(gameplay, Services.Tree.ScrollContent, locker, gameplay);
    Services.Windows->Open<GameWindowController>(settings);
    // The seed label shows where the field came from, in developer runs only.
    GameWindowView* view = OpenGameWindowView();
    if (Gameplay::SeedView* seed = view ? view->GetSeedView() : nullptr; seed && Services.Events) {
        seed->Bind(Services.GameProfile, Services.Stages, nullptr, RuntimeDebugMenuController::IsAllowed());
        seed->Subscribe(*Services.Events);
    }
}

// Null when another kind of window is on top; dynamic_cast also turns a null top into null. The
// pointer isn't owned, so ask again after windows change instead of keeping it.
GameWindowView* GameScene::OpenGameWindowView() const {
    auto* window = dynamic_cast<GameWindowController*>(Services.Windows->GetTop().get());
    return window ? window->WindowView() : nullptr;
}

bool GameScene::IsGameWindow(const VaneUI::WindowControllerPtr& window) const {
    return dynamic_cast<GameWindowController*>(window.get()) != nullptr;
}

void GameScene::UpdateMultiplier() {
    if (auto* window = dynamic_cast<GameWindowController*>(Services.Windows->GetTop().get())) {
        window->UpdateMultiplier();
    }
}

Engine::Transform* GameScene::RuntimeDebugMenuContainer() const {
    GameWindowView* view = OpenGameWindowView();
    Engine::RectTransform* container = view ? view->RuntimeDebugMenuContainer() : nullptr;
    return container ? static_cast<Engine::Transform*>(container) : nullptr;
}

void GameScene::DebugMenuPlaced() {
    if (GameWindowView* view = OpenGameWindowView()) {
        view->OnDebugMenuShownChanged();
    }
}

Engine::GameObject* GameScene::EmojiPopups() const {
    GameWindowView* view = OpenGameWindowView();
    EmojiPopupContainerView* popups = view ? view->GetEmojiContainer() : nullptr;
    return popups ? popups->gameObject() : nullptr;
}

// Null for either of two reasons: the game window isn't on top, or its view has no digits panel.
Engine::GameObject* GameScene::DigitsStrip() const {
    GameWindowView* view = OpenGameWindowView();
    DigitsPanelView* strip = view ? view->GetDigitsPanel() : nullptr;
    return strip ? strip->gameObject() : nullptr;
}

// The label is picked once, at this call. Called while another window is on top, it still returns
// a usable function, but one that does nothing even after the game window is back. A handle
// instead of a plain pointer lets each call check that the label is still there.
std::function<void(std::int32_t)> GameScene::UpdateScoreText() const {
    GameWindowView* view = OpenGameWindowView();
    return [score = Engine::Handle<ScoreView>(view ? view->GetScoreView() : nullptr)](std::int32_t value) {
        if (ScoreView* label = score.Get()) {
            label->UpdateScoreText(value);
        }
    };
}

} // namespace Corvane::Tallyrun::GameUi
