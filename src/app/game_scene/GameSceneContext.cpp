#include "app/game_scene/GameSceneContext.h"
#include "app/game_scene/ExtraChallengeSceneViews.h"
#include "engine/CanvasGroup.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/views/extra_challenge/ExtraChallengeTemplates.h"

#include "app/api/IGlobalParametersController.h"
#include "app/api/IHapticProvider.h"
#include "app/context/ProjectServices.h"
#include "avatars/api/IAvatarsController.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "avatars/ui/AvatarsWidget.h"
#include "core/utils/ApplicationUtils.h"
#include "app/debug/RuntimeDebugMenuTemplate.h"
#include "app/game_scene/EmojiSetup.h"
#include "app/game_scene/GameSceneController.h"
#include "app/game_scene/GameSceneSetup.h"
#include "base/NullObject.h"
#include "base/Random.h"
#include "core/engine/RoutineManager.h"
#include "core/async/VaneQueueManager.h"
#include "core/di/TypeKey.h"
#include "core/engine/ScreenUtils.h"
#include "core/runtime/Runtime.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/boosters/AddBoosterController.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "app/context/StoreComposition.h"
#include "economy/store/StoreRepository.h"
#include "economy/ui/BoosterButtonBuilder.h"
#include "economy/views/coins/ActualCoinsValueProvider.h"
#include "economy/views/coins/CoinsBoxTemplates.h"
#include "economy/views/coins/CoinsBoxWidget.h"
#include "economy/views/coins/GameViewCoinsValueProvider.h"
#include "economy/views/stars/CellsStarAnimationFactoryGrouped.h"
#include "economy/views/stars/StarsTemplates.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/TemplateReference.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/api/IEmojiDataProvider.h"
#include "game_ui/board/api/IEmojiPopupEvents.h"
#include "game_ui/board/api/TouchTypeInfo.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/drag/BoardViewDragLine.h"
#include "game_ui/board/drag/BoardViewDragLineView.h"
#include "game_ui/board/input/BoardViewInputDraggingSelect.h"
#include "game_ui/board/input/BoardViewInputScrollRectBinder.h"
#include "game_ui/board/input/BoardViewInputSimpleSelect.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui/board/style/AbScriptableBoardStyle.h"
#include "game_ui/board/style/BoardStyleProviderCreator.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/tutorial/TutorialController.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/board/tutorial/TutorialServices.h"
#include "game_ui/board/view/BoardSceneTree.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "app/game_scene/ChooseBonusHooks.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "game_ui/window/EndGameAnimation.h"
#include "game_ui/window/bonus/ChooseBonusWindowView.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowServices.h"
#include "game_ui/window/GameWindowTemplate.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/hint_lines/HintLineUIView.h"
#include "game_ui/window/hint_lines/HintLineView.h"
#include "game_ui/window/second_chance/SecondChanceController.h"
#include "game_ui/window/second_chance/SecondChancePopupQueue.h"
#include "game_ui/window/second_chance/SecondChancePopupTemplate.h"
#include "game_ui/window/tutorial/TutorialWindowController.h"
#include "game_ui/window/tutorial/TutorialWindowServices.h"
#include "game_ui/window/tutorial/TutorialWindowSettings.h"
#include "game_ui/window/tutorial/TutorialWindowTemplate.h"
#include "game_ui/window/win/WinScreenController.h"
#include "game_ui/window/win/WinScreenServices.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "game_ui/window/win/WinScreenView.h"
#include "game_ui/window/win/AbstractWidgetControllerAdapter.h"
#include "game_ui/window/win/cards/HighScoresWidget.h"
#include "game_ui/window/win/services/WinScreenGame.h"
#include "game_ui/window/win/services/WinScreenShell.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/ui/RateUsTemplates.h"
#include "platform/rateus/ui/RateUsUiAdapter.h"
#include "l10n/api/ILocalizationController.h"
#include "l10n/api/ILocalizationListener.h"
#include "l10n/api/IPlaybackController.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "platform/ads/BannerRectHandler.h"
#include "platform/api/IAdsManagerTallyrun.h"
#include "platform/api/IBannerAdverts.h"
#include "platform/game_ads/AdsManagerTallyrun.h"
#include "platform/game_ads/WinScreenInterstitialController.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/wallet/VaneWalletsWidgetController.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/wallet/WalletTemplates.h"
#include "app/game_scene/EventsWinScreen.h"
#include "events/framework/api/IEventsCoreWrapper.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "platform/api/NoGameAnalytics.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IOnboardingAnalyticsWrapper.h"
#include "platform/api/IRewardedWrapper.h"
#include "platform/api/ITutorialAnalyticsSender.h"
#include "platform/api/IVaneCrashlytics.h"
#include "platform/api/IVaneZendesk.h"
#include "platform/api/NoInterstitialAdverts.h"
#include "platform/api/NoRewardedAdverts.h"
#include "platform/rewarded/ui/RewardedPopupTemplate.h"
#include "platform/rewarded/ui/RewardedUiAdapter.h"
#include "platform/rewarded/ui/RewardedWrapper.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/MainWindowArgs.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/controller/IGeneratorWrapper.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsWindowsTemplates.h"
#include "session/controller/GameController.h"
#include "session/input/BoardAllowance.h"
#include "session/preparation/GameManager.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/StartConditionsManager.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/runtime/UpdateProvider.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/CanvasScalerUtil.h"
#include "ui/windows/utils/WindowsCanvas.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The store once it is bound (coins on), else the unconfigured one.
std::shared_ptr<IThemedStyleStore> ThemedStyleStore() {
    if (auto store = FindService<Economy::StoreRepository>()) {
        return store;
    }
    return std::make_shared<UnconfiguredThemedStyleStore>();
}

// The phone layout the scene is drawn for, and the game window's bars above
// the board (the one below is the device's bottom bar).
constexpr Engine::Vector2 ReferenceSize{375, 667};
constexpr float BoardTop = 128;
const Engine::Color SceneBackground = Engine::Color::FromBytes(0xF4, 0xF6, 0xFA);

struct SceneAssets {
    std::filesystem::path Folder;
};
// The current runtime's.
std::filesystem::path& Assets() { return Core::Runtime::Current().GetOrCreate<SceneAssets>().Folder; }

// A picture of assets/sprites; a missing or broken file is logged and shows
// the placeholder.
std::shared_ptr<Engine::Sprite> WindowSprite(const char* name, Engine::Vector4 border = {}) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((Assets() / "sprites" / (std::string(name) + ".png")).string()), name,
        100, border);
}

// Whether the rate-us prompt will show now, which the "game_win"
// interstitial gives way to. Without the rate-us module it is never due.
std::function<bool()> RateUsWillShowNow(std::shared_ptr<Platform::RateUsController> rateUs) {
    return [rateUs = std::move(rateUs)] { return rateUs && rateUs->NeedShowRateUs(); };
}

// The touch side as made by the scene, taken down step by step.
class Inputs final : public IGameSceneInputs {
public:
    std::unique_ptr<InputProvider> Provider;
    std::unique_ptr<IBoardViewInput> Select;
    std::unique_ptr<BoardViewInputScrollRectBinder> Binder;
    std::unique_ptr<BoardViewDragLine> DragLine;

    void DisposeScrollBinder() override {
        if (Binder) {
            Binder->Dispose();
        }
    }
    void DisposeInputProvider() override {
        if (Provider) {
            Provider->Dispose();
        }
    }
    void DisposeDragLine() override {
        if (DragLine) {
            DragLine->Dispose();
        }
    }
    void UnsubscribeSelectInput() override {
        if (Select) {
            Select->Unsubscribe();
        }
    }
};

} // namespace

// Everything the scene made, and the parts the controller calls.
struct GameSceneContext::Scene final : IGameSceneParts {
    BoardSceneTree Tree;
    std::shared_ptr<Gameplay::SignalsToGameplay> Gameplay;
    std::shared_ptr<Gameplay::GameUiLocker> Locker;
    std::shared_ptr<TouchTypeInfo> Touch = std::make_shared<TouchTypeInfo>();
    Utils::UpdateProvider* Update = nullptr;
    VaneUI::WindowsManager* Windows = nullptr;
    std::unique_ptr<ChooseBonusHooks> Bonus;
    std::shared_ptr<GameSceneUiController> Ui;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    // The kept host of the scene's delayed steps, which outlive its views.
    ::Corvane::Utils::RoutineManager* Routines = ::Corvane::Utils::RoutineManager::Instance();
    std::shared_ptr<ScreenImprovementsWrapper> Improvements;
    std::shared_ptr<BoardStyleProviderCreator> Styles;
    std::unique_ptr<BoardScrollController> Scroll;
    std::shared_ptr<CellViewFactory> Factory;
    std::shared_ptr<BoardView> View;
    std::shared_ptr<BoardViewController> Controller;
    std::shared_ptr<Boosters::BoosterFacade> Boosters;
    std::shared_ptr<Inputs> MadeInputs;
    std::shared_ptr<Engine::Object> GridTexture;
    BoardSprites Sprites;
    HighScoresWidget* HighScoresCard = nullptr;
    Coins::CoinsBoxWidget* CoinsBoxCard = nullptr;
    Corvane::Avatars::AvatarsWidget* AvatarsCard = nullptr;
    Coins::CoinsBoxTemplates::Sprites CoinsBoxSprites;
    VaneUI::Wallet::VaneWalletsWidgetController* WalletCard = nullptr;
    std::unique_ptr<TutorialController> Tutorial;
    std::unique_ptr<SecondChancePopupQueue> SecondChanceQueue;
    // The coin bet's screens of this scene, handed to its controller.
    std::shared_ptr<ExtraChallengeSceneViews> BetViews;
    // A handle: the scene's objects may go before its parts.
    Engine::Handle<HintLineUIView> HintLines;
    // The "game_win" interstitial of this scene; disposed at unload.
    std::unique_ptr<Platform::WinScreenInterstitialController> WinAd;
    // Re-themes the board when the player applies another store item.
    Base::Subscription StoreStyleChanged;

    void InitBoardView(Engine::GameObject*) override { Controller->Init(Tree.Canvas); }
    void DestroyBoardView() override {
        // The controller asks the engine to destroy the grid texture and drops
        // its own reference at once; the engine's destroy queue reaches the
        // texture only at the end of the frame, so it is held until then.
        if (Tree.Grid && Tree.Grid->texture()) {
            GridTexture = Tree.Grid->texture()->shared_from_this();
        }
        Controller->Destroyed();
    }
    Engine::GameObject* BoardViewRoot() const override { return Controller->Root(); }
    std::shared_ptr<IBoardTouchTargets> BoardTouchTargets() override { return View; }

    std::shared_ptr<IGameSceneInputs> MakeInputs(bool draggingSelect,
                                                 const std::shared_ptr<Gameplay::BoardAllowance>& allowance,
                                                 const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) override {
        auto inputs = std::make_shared<Inputs>();
        inputs->Provider = std::make_unique<InputProvider>(*Tree.Listener, FindService<Gameplay::ISignalsToViewReceiver>());
        if (draggingSelect) {
            inputs->Select = std::make_unique<BoardViewInputDraggingSelect>(
                gameplay, *Scroll, *inputs->Provider, FindService<Data::GameModelManager>(), Touch);
            inputs->DragLine = std::make_unique<BoardViewDragLine>(
                *Tree.Listener, gameplay, Tree.ScrollCellsContent, Controller,
                [cell = Sprites.Cell](Engine::Transform* parent) { return BoardViewDragLineView::Create(parent, cell); },
                allowance, FindService<Gameplay::IGameEvents>(), Params, FindService<Data::GameModelManager>());
        } else {
            inputs->Select = std::make_unique<BoardViewInputSimpleSelect>(
                gameplay, *inputs->Provider,
                [controller = std::weak_ptr(Controller)](Gameplay::CellId id) -> CellController* {
                    const auto board = controller.lock();
                    return board ? board->GetView(id) : nullptr;
                });
        }
        inputs->Select->Subscribe();
        inputs->Binder = std::make_unique<BoardViewInputScrollRectBinder>(*inputs->Provider, *Scroll);
        MadeInputs = inputs;
        return inputs;
    }

    void InitializeTutorial(const std::shared_ptr<Gameplay::GameController>& game,
                            const std::shared_ptr<Gameplay::BoardAllowance>& allowance) override {
        TutorialServices services;
        services.Params = Params;
        services.UserProfile = FindService<Data::UserProfileManager>();
        services.GameModel = FindService<Data::GameModelManager>();
        services.GameEvents = FindService<Gameplay::IGameEvents>();
        services.SignalsToView = FindService<Gameplay::ISignalsToViewSender>();
        services.Games = FindService<Gameplay::GameManager>();
        services.Manager = TutorialPlacements();
        services.Analytics = FindService<Platform::ITutorialAnalyticsSender>();
        services.Improvements = Improvements;
        services.Sounds = FindService<Sound::IPlaybackController>();
        services.Routines = Routines;
        Tutorial = std::make_unique<TutorialController>(game, allowance, *Update, Gameplay, std::move(services));
        Tutorial->Initialize();
    }
    void DisposeTutorial() override {
        if (Tutorial) {
            Tutorial->Dispose();
        }
    }
    void InitializeHintLines() override {
        if (HintLines.Get()) {
            return;
        }
        Engine::RectTransform* parent = Tree.ScrollCellsContent;
        auto* hintLines = Engine::GameObject::Create("HintLines", Tree.Canvas->transform())->AddComponent<HintLineUIView>();
        HintLines = hintLines;
        HintLineView* lineTemplate =
            HintLineView::CreateTemplate(hintLines->transform(), Engine::Color(0.18f, 0.525f, 0.93f, 0.8f), 4);
        HintLineUIView::Services services;
        services.UseBoosterAnimations = [improvements = Improvements] { return improvements->UseBoosterAnimations(); };
        services.GameModel = FindService<Data::GameModelManager>();
        services.SignalsReceiver = FindService<Gameplay::ISignalsToViewReceiver>();
        services.GameEvents = FindService<Gameplay::IGameEvents>();
        services.Crashlytics = FindService<Platform::IVaneCrashlytics>();
        services.FindCellView = [controller = std::weak_ptr(Controller)](Gameplay::CellId id) -> Engine::RectTransform* {
            const auto board = controller.lock();
            CellController* cell = board ? board->GetView(id) : nullptr;
            return cell && cell->View() ? cell->View()->RectTransform : nullptr;
        };
        services.ScreenRightInParent = [parent] {
            const Engine::Vector3 local =
                parent->InverseTransformPoint({static_cast<float>(Engine::Screen::width()), 0, 0});
            return local.x - parent->rect().xMin();
        };
        services.IsTabletLandscape = [] {
            return Corvane::Utils::ScreenUtils::IsTablet() && Engine::Screen::width() > Engine::Screen::height();
        };
        hintLines->Initialize(std::move(services), parent, lineTemplate);
    }
    void HintLinesOnOrientationChanged() override {
        if (HintLineUIView* hintLines = HintLines.Get()) {
            hintLines->OnOrientationChanged();
        }
    }
    void UnsubscribeHintLines() override {
        if (HintLineUIView* hintLines = HintLines.Get()) {
            hintLines->Unsubscribe();
        }
    }
    void OpenTutorialWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) override {
        Windows->Open<TutorialWindowController>(TutorialWindowSettings(gameplay), false);
    }

    void OpenGameWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay,
                        const std::shared_ptr<Gameplay::GameUiLocker>& locker) override {
        const GameWindowSettings settings(gameplay, Tree.ScrollContent, locker, gameplay);
        Windows->Open<GameWindowController>(settings);
    }
    void WireChooseBonus(const std::shared_ptr<Gameplay::GameController>& game) override {
        GameWindowView* view = nullptr;
        if (auto* window = dynamic_cast<GameWindowController*>(Windows->GetTop().get())) {
            view = window->WindowView();
        }
        if (!Bonus || !Bonus->HasBonus()) {
            return;
        }
        Bonus->Wire(view, [game = std::weak_ptr(game)] {
            const auto running = game.lock();
            return running ? running->Utils().GetStageClearCount() : 0;
        });
    }
    void UnwireChooseBonus() override {
        if (Bonus) {
            Bonus->Unwire();
        }
    }
    Engine::Transform* RuntimeDebugMenuContainer() const override {
        GameWindowView* view = OpenGameWindowView();
        Engine::RectTransform* container = view ? view->RuntimeDebugMenuContainer() : nullptr;
        return container ? static_cast<Engine::Transform*>(container) : nullptr;
    }
    std::function<void(std::int32_t)> UpdateScoreText() const override {
        GameWindowView* view = OpenGameWindowView();
        return [score = Engine::Handle<ScoreView>(view ? view->GetScoreView() : nullptr)](std::int32_t value) {
            if (ScoreView* label = score.Get()) {
                label->UpdateScoreText(value);
            }
        };
    }
    GameWindowView* OpenGameWindowView() const {
        auto* window = dynamic_cast<GameWindowController*>(Windows->GetTop().get());
        return window ? window->WindowView() : nullptr;
    }
    bool IsGameWindow(const VaneUI::WindowControllerPtr& window) const override {
        return dynamic_cast<GameWindowController*>(window.get()) != nullptr;
    }
    void UpdateMultiplier() override {
        if (auto* window = dynamic_cast<GameWindowController*>(Windows->GetTop().get())) {
            window->UpdateMultiplier();
        }
    }
    // The cards the scene chose, as the result window's entries; cards whose
    // widgets are not built yet are left out.
    std::vector<WidgetsForWinScreenLegacyDto> LegacyCards(const std::vector<WinScreenCard>& cards) {
        std::vector<WidgetsForWinScreenLegacyDto> entries;
        for (const WinScreenCard& card : cards) {
            if (card.Card == WinScreenCard::Kind::HighScores) {
                if (!HighScoresCard) {
                    HighScoresCard = HighScoresWidgetTemplate::Build(Tree.Canvas->transform());
                    HighScoresCard->SetHighScoresFacade(FindService<Data::HighScoresFacade>());
                    HighScoresCard->gameObject()->SetActive(false);
                }
                entries.emplace_back(HighScoresCard, std::any{}, card.Order);
            } else if (card.Card == WinScreenCard::Kind::CoinsBox && card.CoinsProgress &&
                       // A box of no games never fills: no card.
                       (!Params || Params->GetCoinsBoxGamesCount() >= 1)) {
                if (!CoinsBoxCard) {
                    CoinsBoxCard =
                        Coins::CoinsBoxTemplates::BuildCard(Tree.Canvas->transform(), CoinsBoxSprites);
                    CoinsBoxCard->SetCoinsFacade(FindService<Coins::ICoinsFacade>());
                    CoinsBoxCard->_windowsManager = Windows;
                }
                entries.emplace_back(
                    CoinsBoxCard,
                    std::any(Coins::BoxWidgetData{
                        std::make_shared<Coins::FinishedGamesBoxProgress>(*card.CoinsProgress)}),
                    card.Order);
            } else if (card.Card == WinScreenCard::Kind::Avatars) {
                if (!AvatarsCard) {
                    AvatarsCard = Corvane::Avatars::AvatarsTemplates::BuildWidget(Tree.Canvas->transform());
                    const auto root = FindService<Corvane::Avatars::AvatarsController>();
                    AvatarsCard->SetRoot(root.get(), root ? Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(
                                                                Assets(), root->Settings().DefaultAvatarPath)
                                                          : nullptr);
                    AvatarsCard->SetReachability([] { return Corvane::Utils::ApplicationUtils::IsInternetConnection(); });
                }
                entries.emplace_back(AvatarsCard, std::any{}, card.Order);
            }
        }
        return entries;
    }
    // The newer kit's cards the scene chose; cards whose widgets are not
    // built yet are left out.
    std::vector<WidgetsForWinScreenDto> Cards(const std::vector<WinScreenCard>& cards) {
        std::vector<WidgetsForWinScreenDto> entries;
        for (const WinScreenCard& card : cards) {
            if (card.Card == WinScreenCard::Kind::Wallet && card.WalletData) {
                if (!WalletCard) {
                    WalletCard = VaneUI::Wallet::WalletTemplates::Card(Tree.Canvas->transform());
                    WalletCard->gameObject()->SetActive(false);
                }
                entries.emplace_back(std::make_shared<AbstractWidgetControllerAdapter>(WalletCard, card.WalletData),
                                     card.Order);
            }
        }
        return entries;
    }
    WinScreenSettings MakeWinScreenSettings(const WinScreenRequest& request) {
        const auto style = Styles->GetBoardStyleProvider();
        WinScreenSettings settings(
            request.IsWin, request.GameType,
            [controller = std::weak_ptr(Controller)] {
                if (const auto board = controller.lock(); board && board->Root()) {
                    board->Root()->SetActive(false);
                }
            },
            [this, select = request.SelectCardsLegacy] {
                return select ? LegacyCards(select()) : std::vector<WidgetsForWinScreenLegacyDto>{};
            },
            [this, select = request.SelectCards] {
                return select ? Cards(select()) : std::vector<WidgetsForWinScreenDto>{};
            },
            request.BoardSprite, request.UserScore, style ? style->Base() : nullptr,
            EndGameAnimation::GetColor(Improvements.get(), request.GameType));
        settings.HideWinRays = [controller = std::weak_ptr(Controller)] {
            if (const auto board = controller.lock(); board && board->WinRays()) {
                board->WinRays()->gameObject()->SetActive(false);
            }
        };
        return settings;
    }
    void OpenWinScreen(WinScreenRequest request) override {
        Windows->Open<WinScreenController>(MakeWinScreenSettings(request), false);
    }
    // The skip popup closes first, showing the tutorial window again.
    void OpenTutorialWinScreen(WinScreenRequest request) override {
        if (const auto popup = Core::TypeKey::ForName(TutorialWindowController::SkipTutorialWindowType);
            popup && Windows->IsOpened(*popup)) {
            Windows->Close(*popup, true);
        }
        if (!Windows->IsOpened(Core::TypeKey::Of<TutorialWindowController>())) {
            return;
        }
        if (const auto window = std::dynamic_pointer_cast<TutorialWindowController>(
                Windows->GetController(Core::TypeKey::Of<TutorialWindowController>()))) {
            window->OpenWinScreen(MakeWinScreenSettings(request));
        }
    }
    // The run's tutorial manager; a scene made without one (a test's)
    // counts every tutorial as the first after install.
    std::shared_ptr<TutorialManager> TutorialPlacements() {
        if (!Placements) {
            Placements = FindService<TutorialManager>();
        }
        if (!Placements) {
            Placements = std::make_shared<TutorialManager>();
        }
        return Placements;
    }
    std::shared_ptr<TutorialManager> Placements;
};

void GameSceneContext::SetAssets(std::filesystem::path assets) { Assets() = std::move(assets); }

void GameSceneContext::InitContainer() {
    auto& context = *InternalContext();
    _scene = std::make_shared<Scene>();
    Scene& s = *_scene;
    const auto viewReceiver = FindService<Gameplay::ISignalsToViewReceiver>();
    const auto viewSender = FindService<Gameplay::ISignalsToViewSender>();
    const auto models = FindService<Data::GameModelManager>();
    const auto events = FindService<Gameplay::IGameEvents>();
    s.Params = FindService<Economy::ExtendedParamsProvider>();
    if (auto touch = FindService<TouchTypeInfo>()) {
        s.Touch = std::move(touch);
    }

    s.Gameplay = std::make_shared<Gameplay::SignalsToGameplay>();
    BindService<Gameplay::ISignalsToGameplayReceiver>(context, s.Gameplay);
    BindService<Gameplay::ISignalsToGameplaySender>(context, s.Gameplay);
    s.Locker = std::make_shared<Gameplay::GameUiLocker>(viewSender);
    BindService<Gameplay::GameUiLocker>(context, s.Locker);
    s.Update = gameObject()->AddComponent<Utils::UpdateProvider>();

    // The board first, under the window canvas that draws the game window.
    s.Tree = BuildBoardSceneTree(ReferenceSize, BoardTop, GameWindowView::BottomBarHeight());
    // On a phone made wide the board stands centred between wide margins.
    VaneUI::CanvasScalerUtil* boardScaler = VaneUI::FollowDeviceReference(s.Tree.Canvas);
    auto* background = Engine::GameObject::Create("SceneBackground", s.Tree.Canvas->transform());
    background->transform()->SetAsFirstSibling();
    background->rectTransform()->Stretch();
    auto* backgroundImage = background->AddComponent<Engine::Image>();
    backgroundImage->SetColor(SceneBackground);
    backgroundImage->SetRaycastTarget(false);

    s.Windows = VaneUI::CreateWindowsCanvas("WindowsCanvas", ReferenceSize, 1);
    const auto trophy = WindowSprite("best_score_trophy");
    GameWindowTemplate::Register({WindowSprite("onboarding_hand"), trophy, WindowSprite("coin")});
    RuntimeDebugMenuTemplate::Register();
    WinScreenViewTemplate::Register(trophy, FindService<Sound::IPlaybackController>());
    // The win screen's toast page makes its card from this.
    UI::ToastCardTemplate::Register(UI::ToastCardTemplate::LoadSprites(Assets()));
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    GameWindowTemplate::AddTo(*settings);
    TutorialWindowTemplate::Register(WindowSprite("onboarding_hand"));
    TutorialWindowTemplate::AddTo(*settings);
    // The tutorial window's skip popup is the menus' own (the panel sliced
    // outside its rounded corners, as the menu scene draws it).
    Menus::MenuWindowsTemplates::Register(
        {WindowSprite("panel_rounded", {16, 16, 16, 16}), WindowSprite("loader_spinner"), WindowSprite("app_icon")});
    Menus::MenuWindowsTemplates::AddSkipTutorialTo(*settings);
    // The settings window, where the start-up bound its services.
    if (Menus::SettingsServices::Find()) {
        Menus::SettingsWindowsTemplates::Register();
        Menus::SettingsWindowsTemplates::AddTo(*settings);
    }
    AddStoreWindows(*settings,
                    MakeStoreServices(Assets(), [windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]()
                                                    -> VaneUI::IWindowsManager* { return windows.Get(); }),
                    {WindowSprite("coin"), WindowSprite("panel_rounded", {16, 16, 16, 16})});
    SecondChancePopupTemplate::Register(
        {WindowSprite("panel_rounded", {16, 16, 16, 16}), WindowSprite("booster_add")});
    SecondChancePopupTemplate::AddTo(*settings);
    s.CoinsBoxSprites = {WindowSprite("coin"), WindowSprite("panel_rounded", {16, 16, 16, 16})};
    {
        Coins::CoinsRewardPopupServices popup;
        popup.Coins = FindService<Coins::ICoinsFacade>();
        popup.Rewarded = FindService<Platform::IRewardedWrapper>();
        if (!popup.Rewarded) {
            popup.Rewarded = std::make_shared<Platform::NoRewardedAdverts>();
        }
        popup.Sounds = FindService<Sound::IPlaybackController>();
        popup.IsGameScene = [] { return SceneHelper::IsGameScene(); };
        Coins::CoinsBoxTemplates::RegisterPopup(s.CoinsBoxSprites, std::move(popup));
        Coins::CoinsBoxTemplates::AddPopupTo(*settings);
    }
    ExtraChallenge::ExtraChallengeTemplates::Register({s.CoinsBoxSprites.Coin, s.CoinsBoxSprites.Panel},
                                                      FindService<Coins::ICoinsFacade>());
    ExtraChallenge::ExtraChallengeTemplates::AddTo(*settings);
    settings->Phone().AddWindow(Engine::TemplateReference::ByName(std::string(WinScreenView::TemplateName)));
    Gameplay::ChooseBonus::RegisterChooseBonusWindowTemplate();
    for (auto* device : {&settings->Phone(), &settings->Tablet()}) {
        device->AddWindow(Engine::TemplateReference::ByName(Gameplay::ChooseBonus::ChooseBonusWindowView::TemplateName));
    }
    VaneUI::Wallet::WalletTemplates::AddCollectScreenTo(*settings);
    if (const auto rateUs = FindService<Platform::RateUsUiAdapter>()) {
        Platform::RateUsTemplates::Register({WindowSprite("panel_rounded", {16, 16, 16, 16}), WindowSprite("star")});
        Platform::RateUsTemplates::AddTo(*settings);
        rateUs->SetWindowsManager(s.Windows);
    }
    Platform::RewardedPopupTemplate::Register();
    Platform::RewardedPopupTemplate::AddTo(*settings);
    if (const auto avatars = FindService<Corvane::Avatars::AvatarsController>(); avatars && avatars->IsEnabled()) {
        Corvane::Avatars::AvatarsTemplates::RegisterRewardScreen(
            avatars.get(), Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(Assets(), avatars->Settings().DefaultAvatarPath));
        Corvane::Avatars::AvatarsTemplates::AddRewardScreenTo(*settings);
    }
    if (const auto rewarded = FindService<Platform::RewardedWrapper>()) {
        rewarded->UiAdapter().SetWindows(
            [windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]() -> VaneUI::IWindowsManager* {
                return windows.Get();
            });
    }
    s.Windows->SetSettings({settings});
    // As in the menu scene: each window mirrors itself in Arabic, which its
    // keyed labels expect when they mirror themselves back.
    s.Windows->Initialize(FindService<Localization::ILocalizationListener>());
    if (const auto bet = FindService<ExtraChallenge::ExtraChallengeController>()) {
        ExtraChallengeSceneViews::Parts views;
        views.Windows = Engine::Handle<VaneUI::WindowsManager>(s.Windows);
        views.Locker = s.Locker;
        views.IsGameScene = [] { return SceneHelper::IsGameScene(); };
        views.Rewarded = FindService<Platform::IRewardedWrapper>();
        views.WhiteCover = Engine::Handle<Engine::CanvasGroup>(s.Tree.WinWhite);
        views.Routines = s.Routines;
        views.RestartStage = [games = std::weak_ptr(FindService<Gameplay::GameManager>())] {
            if (const auto manager = games.lock()) {
                manager->RestartCurrentStage();
            }
        };
        s.BetViews = std::make_shared<ExtraChallengeSceneViews>(std::move(views));
        bet->SetViews(s.BetViews);
    }

    GameSceneUiData data;
    data.ScrollContent = s.Tree.ScrollContent;
    data.ScrollCellsContent = s.Tree.ScrollCellsContent;
    data.CellFactoryRoot = s.Tree.CellFactoryRoot;
    data.Borders = s.Tree.Borders;
    data.CellsContainerAreaWithoutBorders =
        s.Tree.Background ? s.Tree.Background->gameObject()->rectTransform() : nullptr;
    data.Canvas = s.Tree.Canvas;
    data.WinWhite = s.Tree.WinWhite;
    data.WinRays = s.Tree.WinRays;
    data.ScrollRect = s.Tree.ScrollRect;
    data.CanvasGroup = s.Tree.CanvasGroup;
    // A tablet turned: the board's canvas takes the new orientation's units
    // and its area clears the new bottom bar.
    Engine::RectTransform* boardArea = s.Tree.BoardArea->rectTransform();
    s.Ui = std::make_shared<GameSceneUiController>(
        data, s.Windows, GameSceneUiController::Layouts{}, Corvane::Utils::ScreenUtils::IsTablet(),
        [boardScaler, boardArea] {
            boardScaler->ApplyReferenceResolution();
            boardArea->SetOffsetMin({boardArea->offsetMin().x, GameWindowView::BottomBarHeight()});
        });

    s.Sprites = BoardTemplates::LoadSprites(Assets());
    // The board's sparkles, over cells under the scroll content; nothing
    // asks for one yet. The shape of each comes from the base generator.
    {
        const auto star = WindowSprite("star");
        const auto shapes = std::make_shared<Base::Random>();
        const auto shape = [shapes] { return shapes->Next(1, 5); };
        auto* templates = Engine::GameObject::Create("StarTemplates", s.Tree.Canvas->transform());
        templates->SetActive(false);
        BindService<Boosters::ICellsStarAnimationFactory>(
            context, std::make_shared<Boosters::CellsStarAnimationFactory>(
                         Boosters::StarsTemplates::BuildAnimators(templates->transform(), star),
                         s.Tree.ScrollCellsContent, shape));
        BindService<Boosters::CellsStarAnimationFactoryGrouped>(
            context, std::make_shared<Boosters::CellsStarAnimationFactoryGrouped>(
                         Boosters::StarsTemplates::BuildViews(templates->transform(), star),
                         s.Tree.ScrollCellsContent, shape));
    }
    s.Scroll = std::make_unique<BoardScrollController>(s.Tree.ScrollViews(), models, viewReceiver, viewSender, events);
    s.Factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(s.Tree.Canvas->transform(), s.Sprites, s.Tree.ScrollCellsContent));
    auto style = ScriptableBoardStyle::Load(Assets() / "settings/board_style.json", Assets() / "board");
    s.Styles = std::make_shared<BoardStyleProviderCreator>(
        std::make_shared<AbScriptableBoardStyle>(std::move(style)), s.Params,
        ThemedStyleStore(),
        [models] { return models && models->GameType() == Gameplay::GameType::Tutorial; },
        FindService<Platform::IVaneCrashlytics>());
    s.Improvements = std::make_shared<ScreenImprovementsWrapper>(s.Params);
    s.View = std::make_shared<BoardView>(s.Factory, *s.Styles, *s.Improvements, s.Params, models);
    BoardViewControllerViews views;
    views.Canvas = s.Tree.Canvas;
    views.CanvasGroup = s.Tree.CanvasGroup;
    views.ScrollContent = s.Tree.ScrollContent;
    views.Borders = s.Tree.Borders;
    views.Background = s.Tree.Background;
    views.Grid = s.Tree.Grid;
    views.CustomBackground = s.Tree.CustomBackground;
    if (s.Tree.CustomBackground) {
        s.Tree.CustomBackground->SetReports(FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>(),
                                            FindService<Platform::IVaneCrashlytics>());
    }
    views.WinWhite = s.Tree.WinWhite;
    views.WinRays = s.Tree.WinRays;
    BoardViewControllerServices controllerServices;
    controllerServices.SignalsReceiver = viewReceiver;
    controllerServices.SignalsSender = viewSender;
    controllerServices.GameEvents = events;
    controllerServices.ScrollController = s.Scroll.get();
    controllerServices.ExtendedParamsProvider = s.Params;
    controllerServices.GameModelManager = models;
    controllerServices.StyleProviderCreator = s.Styles;
    controllerServices.ScreenImprovements = s.Improvements;
    ChooseBonusHooks::Services bonus;
    bonus.Controller = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
    bonus.Catalog = FindService<Gameplay::ChooseBonus::BonusModificatorCatalog>();
    bonus.Params = s.Params;
    bonus.Analytics = FindService<Platform::IGameAnalyticsSender>();
    bonus.ViewReceiver = viewReceiver;
    bonus.GameEvents = events;
    bonus.Locker = s.Locker;
    bonus.Windows = s.Windows;
    bonus.Rewarded = FindService<Platform::IRewardedWrapper>();
    bonus.Assets = Assets();
    s.Bonus = std::make_unique<ChooseBonusHooks>(std::move(bonus));
    if (s.Bonus->HasBonus()) {
        controllerServices.ChooseBonusController = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
    }
    s.Controller = std::make_shared<BoardViewController>(views, s.View, controllerServices);

    Boosters::BoosterServices boosters;
    boosters.Params = s.Params;
    boosters.Config = FindService<Platform::IConfigController>();
    boosters.UserProfile = FindService<Data::UserProfileManager>();
    boosters.GameProfile = FindService<Data::GameProfileManager>();
    boosters.GameModel = models;
    boosters.Coins = FindService<Coins::ICoinsFacade>();
    boosters.Store = FindService<Economy::StoreRepository>();
    boosters.Analytics = FindService<Platform::IGameAnalyticsSender>();
    boosters.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    boosters.GameEvents = events;
    boosters.GameEventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
    boosters.ViewSender = viewSender;
    boosters.ViewReceiver = viewReceiver;
    boosters.GameplaySender = s.Gameplay;
    boosters.GameplayReceiver = s.Gameplay;
    boosters.IsGameWindowOnTop = [windows = s.Windows] {
        return dynamic_cast<GameWindowController*>(windows->GetTop().get()) != nullptr;
    };
    s.Boosters = std::make_shared<Boosters::BoosterFacade>(std::move(boosters));

    auto window = std::make_shared<GameWindowServices>();
    window->GameProfile = FindService<Data::GameProfileManager>();
    window->GameModel = models;
    window->GameMode = FindService<Gameplay::GameStrategyManager>();
    window->Analytics = FindService<Platform::IGameAnalyticsSender>();
    window->HighScores = FindService<Data::HighScoresFacade>();
    window->EmojiEvents = FindService<IEmojiPopupEventsReceiver>();
    window->Haptics = FindService<Haptic::IHapticProvider>();
    window->Sounds = FindService<Sound::IPlaybackController>();
    window->Improvements = s.Improvements;
    window->GameEvents = events;
    window->Routines = s.Routines;
    window->SignalsReceiver = viewReceiver;
    window->SignalsSender = viewSender;
    if (auto supportDesk = FindService<Platform::IVaneZendesk>()) {
        window->SupportDesk = std::move(supportDesk);
    }
    window->Boosters = s.Boosters;
    // The booster buttons' adverts go through the game's one rewarded flow.
    window->Rewarded = FindService<Platform::IRewardedWrapper>();
    if (const auto coins = FindService<Coins::ICoinsFacade>()) {
        window->GameViewCoins = std::make_shared<Coins::GameViewCoinsValueProvider>(
            coins, std::make_shared<Coins::ActualCoinsValueProvider>(coins));
    }
    if (const auto bet = FindService<ExtraChallenge::ExtraChallengeController>()) {
        // The controller lives for the whole run, longer than any window.
        window->BetProgress.IsActive = [bet] { return bet->IsActive(); };
        window->BetProgress.State = [bet] { return bet->State(); };
        window->BetProgress.StateChanged = &bet->StateChanged();
    }
    window->BoosterIcons = std::make_shared<const Boosters::Views::BoosterButtonBuilder::BoosterIcons>(
        Boosters::Views::BoosterButtonBuilder::LoadIcons(Assets()));
    window->Params = s.Params;
    window->UiLocker = s.Locker;
    window->BoardViewController = s.Controller;
    const auto gameAds = FindService<Platform::AdsManagerTallyrun>();
    window->Banner = FindService<Platform::IBannerAdverts>();
    if (gameAds) {
        window->BannerAreaChanged = [gameAds](Engine::RectTransform& area) {
            auto* handler = area.gameObject()->GetComponent<Platform::BannerRectHandler>();
            if (!handler) {
                handler = area.gameObject()->AddComponent<Platform::BannerRectHandler>();
            }
            handler->Apply(*gameAds);
            return gameAds->GetBannerHeight() > 0;
        };
    }
    if (auto store = FindService<Economy::StoreRepository>()) {
        window->Store = store;
        // The board's style is an override decorator the store writes into.
        s.StoreStyleChanged = store->StyleChanged().Subscribe(
            [store = std::weak_ptr(store), styles = std::weak_ptr(s.Styles), controller = std::weak_ptr(s.Controller),
             models] {
                const auto repository = store.lock();
                const auto creator = styles.lock();
                const auto board = controller.lock();
                if (!repository || !creator || !board || (models && models->GameType() == Gameplay::GameType::Tutorial)) {
                    return;
                }
                repository->CreateThemedStyle(creator->GetBoardStyleProvider()->Base());
                board->ResetStyle(true);
            });
    }
    context.Bind<GameWindowServices>(window);

    auto tutorialWindow = std::make_shared<TutorialWindowServices>();
    tutorialWindow->Params = s.Params;
    tutorialWindow->BoardViewController = s.Controller;
    tutorialWindow->Tutorial = s.TutorialPlacements();
    tutorialWindow->SignalsReceiver = viewReceiver;
    tutorialWindow->GameProfile = FindService<Data::GameProfileManager>();
    tutorialWindow->BoosterIcons = window->BoosterIcons;
    tutorialWindow->HideSceneCanvas = [canvas = s.Tree.Canvas] { canvas->SetActive(false); };
    tutorialWindow->Routines = window->Routines;
    context.Bind<TutorialWindowServices>(tutorialWindow);

    WinScreenGame::Parts winGame;
    winGame.GameModel = models;
    winGame.GameProfile = FindService<Data::GameProfileManager>();
    winGame.UserProfile = FindService<Data::UserProfileManager>();
    winGame.Games = FindService<Gameplay::GameManager>();
    winGame.HighScores = FindService<Data::HighScoresFacade>();
    winGame.GameMode = FindService<Gameplay::GameStrategyManager>();
    winGame.GlobalParameters = FindService<IGlobalParametersController>();
    winGame.Improvements = s.Improvements;
    winGame.Tutorial = s.TutorialPlacements();
    if (const auto bet = FindService<ExtraChallenge::ExtraChallengeController>()) {
        winGame.HasPendingBetPopup = [weak = std::weak_ptr(bet)] {
            const auto controller = weak.lock();
            return controller && controller->HasPendingPopup();
        };
        winGame.TryToShowBetCompletePopup = [weak = std::weak_ptr(bet)] {
            const auto controller = weak.lock();
            return controller && controller->TryToShowCompletePopup();
        };
    }
    std::shared_ptr<Platform::IGameAnalyticsSender> analytics = FindService<Platform::IGameAnalyticsSender>();
    Base::DefaultTo<Platform::NoGameAnalytics>(analytics);
    s.WinAd = std::make_unique<Platform::WinScreenInterstitialController>(
        gameAds, RateUsWillShowNow(FindService<Platform::RateUsController>()),
                                                                          [] { return SceneHelper::IsGameScene(); });
    auto winShell = std::make_shared<WinScreenShell>(
        FindService<Platform::IAdsManagerTallyrun>(),
        [analytics](std::string_view placement, std::string_view action, const std::vector<std::string>& seen) {
            analytics->SendGScreenAction(placement, action, seen, {}, {}, {}, {});
        },
        [] { return SceneHelper::IsGameScene(); });
    if (const auto rateUs = FindService<Platform::RateUsController>()) {
        winShell->SetRateUs({[rateUs](std::string_view placement) {
                                 rateUs->ShowRateDialog(Base::ParseEnum<Platform::RateUsAnalytics::Placement>(placement)
                                                            .value_or(Platform::RateUsAnalytics::Placement::core));
                             },
                             [](const VaneUI::IWindowController& shown) { return Platform::IsRateUsWindow(shown); }});
    }
    // The win screen's board animation passes through the scene's gate.
    winShell->SetWinAdGate([scene = std::weak_ptr(_scene)](std::function<void()> onFinish) {
        if (const auto parts = scene.lock()) {
            parts->WinAd->ShowAdIfNeeded(std::move(onFinish), false);
        }
    });
    std::shared_ptr<IWinScreenEvents> winEvents;
    if (auto eventsCore = FindService<Events::Binding::EventsCoreWrapper>()) {
        winEvents = std::make_shared<EventsWinScreen>(std::move(eventsCore));
    }
    context.Bind<WinScreenServices>(std::make_shared<WinScreenServices>(std::make_shared<WinScreenGame>(std::move(winGame)),
                                                                        winShell, std::move(winEvents)));
}

void GameSceneContext::ConfigureController(GameSceneController& controller) {
    Scene& s = *_scene;
    GameSceneController::Setup setup;
    auto& game = setup.Services.Game;
    game.GameProfileManager = FindService<Data::GameProfileManager>();
    game.UserProfileManager = FindService<Data::UserProfileManager>();
    game.GameModelManager = FindService<Data::GameModelManager>();
    game.StagesDataManager = FindService<Data::StagesDataManager>();
    game.GameTimeManager = FindService<Data::GameTimeManager>();
    game.MatchesAnalyticsManager = FindService<Gameplay::GameMatchesAnalyticsManager>();
    game.GameStrategyManager = FindService<Gameplay::GameStrategyManager>();
    game.GameManager = FindService<Gameplay::GameManager>();
    game.GameEvents = FindService<Gameplay::IGameEvents>();
    game.GameEventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
    game.SignalsToViewSender = FindService<Gameplay::ISignalsToViewSender>();
    // The generator is the controller's choice (CreateGenerator).
    game.GeneratorWrapper = FindService<Generators::IGeneratorWrapper>();
    if (const auto firstSession = FindService<Generators::FirstSessionProvider>()) {
        game.GetFirstSessionField = [firstSession](Gameplay::GameType type) {
            return firstSession->GetFirstSessionField(type);
        };
        game.MarkFirstSessionFieldApplied = [firstSession] { firstSession->MarkApplied(); };
    }
    game.StartConditions = FindService<Gameplay::StartConditionsManager>();
    game.TouchTypeInfo = s.Touch;
    game.BoosterFacade = s.Boosters;
    game.ExtendedParamsProvider = s.Params;
    game.Config = FindService<Platform::IConfigController>();
    game.StoreRepository = FindService<Economy::StoreRepository>();
    game.AvatarsController = FindService<Tallyrun::Avatars::IAvatarsController>();
    game.CoinsFacade = FindService<Coins::ICoinsFacade>();
    game.EventsCoreWrapper = FindService<Events::IEventsCoreWrapper>();
    game.ExtraChallengeController = FindService<Economy::IExtraChallengeController>();
    game.ScreenImprovements = s.Improvements;
    game.GameAnalyticsSender = FindService<Platform::IGameAnalyticsSender>();
    game.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    game.OnboardingAnalytics = FindService<Platform::IOnboardingAnalyticsWrapper>();
    game.Haptics = FindService<Haptic::IHapticProvider>();
    game.Sounds = FindService<Sound::IPlaybackController>();
    game.QueueManager = FindService<Queue::VaneQueueManager>();
    game.HighScoresFacade = FindService<Data::HighScoresFacade>();
    game.EmojiDataProvider = FindService<IEmojiDataProvider>();
    game.EmojiPopupController = EmojiSetup::MakeController();
    game.AdsManager = FindService<Platform::IAdsManagerTallyrun>();
    if (!game.AdsManager) {
        game.AdsManager = std::make_shared<Platform::NoInterstitialAdverts>();
    }
    game.MakeSecondChanceController = MakeSecondChanceFactory();
    game.StartPlacement = [] { return SceneHelper::GameScenePlacement(); };
    game.IsGameSceneActive = [] { return SceneHelper::IsGameScene(); };
    if (s.Bonus && s.Bonus->HasBonus()) {
        game.ChooseBonusController = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
        // Weak: the scene holds the game (through the tutorial), so a strong
        // hold here kept the whole scene, board views' controller included,
        // alive after it unloaded.
        game.OpenChooseBonusWindow = [scene = std::weak_ptr(_scene)](
                                         const Gameplay::ChooseBonus::ChooseBonusWindowSettings& settings) {
            if (const auto parts = scene.lock()) {
                parts->Bonus->Open(settings);
            }
        };
    }
    setup.Services.Gameplay = s.Gameplay;
    setup.Services.UiLocker = s.Locker;
    setup.Services.WindowsManager = s.Windows;
    setup.Services.EventsUi = FindService<Events::IEventsPublicApiUi>();
    setup.Services.Rewarded = FindService<Platform::IRewardedWrapper>();
    setup.Services.AbController = FindService<Platform::IVaneAbController>();
    setup.Services.IsDragSelectEnabled = [params = s.Params] { return params && params->GetIsDragSelectEnabled(); };
    // No play time is counted under an interstitial or a rewarded advert.
    if (const auto gameAds = FindService<Platform::AdsManagerTallyrun>()) {
        setup.Services.IsAdvertShown = [gameAds] { return gameAds->IsInterstitialShown() || gameAds->IsRewardedShown(); };
    } else {
        setup.Services.IsAdvertShown = [] { return false; };
    }
    setup.Services.ShowWinAdIfNeeded = [scene = std::weak_ptr(_scene)](bool isDailyChallenge,
                                                                       std::function<void()> onFinish) {
        if (const auto parts = scene.lock()) {
            parts->WinAd->ShowAdIfNeeded(std::move(onFinish), isDailyChallenge);
        }
    };
    setup.Services.DisposeWinAdGate = [scene = std::weak_ptr(_scene)] {
        if (const auto parts = scene.lock()) {
            parts->WinAd->Dispose();
        }
    };
    if (const auto rateUs = FindService<Platform::RateUsController>()) {
        setup.Services.RegisterRateUsEvent = [rateUs](bool isWin) {
            if (Platform::RateUsLogicController* logic = rateUs->Controller()) {
                logic->RegisterEvent(isWin ? Platform::RateEventType::Success : Platform::RateEventType::Failure);
            }
        };
    }
    setup.Services.IsGameSceneActive = [] { return SceneHelper::IsGameScene(); };
    setup.Services.IsTablet = Corvane::Utils::ScreenUtils::IsTablet();
    setup.Parts = _scene;
    setup.UiController = s.Ui;
    controller.Configure(std::move(setup));
}

SecondChanceControllerFactory GameSceneContext::MakeSecondChanceFactory() {
    Scene& s = *_scene;
    if (!s.SecondChanceQueue) {
        s.SecondChanceQueue = std::make_unique<SecondChancePopupQueue>(*s.Update);
    }
    SecondChanceServices services;
    services.GameProfile = FindService<Data::GameProfileManager>();
    services.GameModel = FindService<Data::GameModelManager>();
    services.Analytics = FindService<Platform::IGameAnalyticsSender>();
    services.Rewarded = FindService<Platform::IRewardedWrapper>();
    if (!services.Rewarded) {
        services.Rewarded = std::make_shared<Platform::NoRewardedAdverts>();
    }
    services.Windows = s.Windows;
    services.Queue = s.SecondChanceQueue.get();
    services.AddsCount = [params = s.Params] { return params->GetSecondChanceAddsCount(); };
    services.AnimateAdds = [boosters = s.Boosters](std::int32_t from, std::int32_t to) {
        boosters->Add().Animate(from, to);
    };
    services.IsGameScene = [] { return SceneHelper::IsGameScene(); };
    services.Crashlytics = FindService<Platform::IVaneCrashlytics>();
    return [services](std::function<void(bool, float)> onEndGame) -> std::shared_ptr<ISecondChanceController> {
        SecondChanceServices made = services;
        made.Localization = Localization::ILocalizationController::Instance();
        return std::make_shared<SecondChanceController>(std::move(onEndGame), std::move(made));
    };
}

void GameSceneContext::OnDestroy() {
    if (_scene && _scene->Ui) {
        _scene->Ui->Dispose();
    }
    // The banner belongs to the game window, which goes with the scene
    // without being hidden: the device would keep drawing it over the menu.
    if (const auto banner = FindService<Platform::IBannerAdverts>()) {
        banner->HideBanner();
    }
    // The queue leaves the scene's update provider before that goes.
    if (_scene) {
        _scene->SecondChanceQueue.reset();
    }
    // The bet outlives the scene; its screens do not.
    if (const auto bet = FindService<ExtraChallenge::ExtraChallengeController>(); bet && _scene && _scene->BetViews) {
        bet->SetViews(nullptr);
    }
    if (const auto rewarded = FindService<Platform::RewardedWrapper>()) {
        rewarded->UiAdapter().SetWindows({});
    }
    SceneContextComponent::OnDestroy();
}

void BuildGameScene(const std::filesystem::path& assets) {
    GameSceneContext::SetAssets(assets);
    auto* context = Engine::GameObject::Create("SceneContext")->AddComponent<GameSceneContext>();
    auto* controller = Engine::GameObject::Create("GameSceneController")->AddComponent<GameSceneController>();
    context->ConfigureController(*controller);
}

} // namespace Corvane::Tallyrun::GameUi
