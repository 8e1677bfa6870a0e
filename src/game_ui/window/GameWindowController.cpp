/*
 * Runs the game screen from opening until the return to the menu, carrying board signals and game
 * events to the view, the boosters, the banner and the score display. Open stores the settings and
 * fills some missing channels from the shared services, and the later subscriptions read them from
 * there. Handlers are released at different depths: view signals go with the unsubscribe, the end
 * animation signal with the hide, and game events last until the unload. The view can be replaced
 * while the window lives, so handlers look it up when they run and accept that there may be none.
 * The rewarded flag and the end animation data are shared state that also holds the banner back.
 */
#include "game_ui/window/GameWindowController.h"

#include "base/Format.h"
#include "core/api/IHapticProvider.h"
#include "core/api/ILocalizationController.h"
#include "core/api/QueueConstants.h"
#include "core/async/VaneQueueManager.h"
#include "core/di/TypeKey.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/api/IGameWindowBoosters.h"
#include "economy/api/IStoreRepository.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/Time.h"
#include "engine/core/RoutineManager.h"
#include "engine/core/ScreenUtils.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/scroll/BoardScrollButtonsController.h"
#include "game_ui/window/GameWindowHandAnimations.h"
#include "game_ui/window/GameWindowServices.h"
#include "game_ui/window/components/Popover.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "game_ui/window/score/ScoreController.h"
#include "menus/api/SettingsWindowSettings.h"
#include "platform/api/IBannerAdverts.h"
#include "platform/api/IVaneZendesk.h"
#include "records/api/IGameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/IBoardScrollController.h"
#include "session/api/IBoardViewController.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IGameData.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameModeInfo.h"
#include "session/api/IGameUiLocker.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/VaneTransition.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

constexpr const char* TooltipHint = "tooltip_hint";
constexpr const char* CopyHint = "game_screen_copy_hint";
constexpr const char* HammerHint = "game_screen_hammer_hint";

} // namespace

GameWindowController::GameWindowController() : _services(GameWindowServices::Find()) {}

GameWindowController::~GameWindowController() = default;

std::string GameWindowController::Localized(const std::string& key) const {
    return _services->Localization->GetValueByKey(key);
}

Gameplay::GameType GameWindowController::CurrentGameType() const {
    return _services->GameModel->GameType();
}

std::int32_t GameWindowController::Clears() const {
    return _services->GameProfile->Data().Clears;
}

std::int32_t GameWindowController::UserScore() const {
    return _services->GameProfile->Data().UserScore;
}

// Gives null both when there is no view and when the view has no hands, so callers need a single
// check.
GameWindowHandAnimations* GameWindowController::HandAnimations() const {
    GameWindowView* view = View();
    return view ? view->HandAnimations() : nullptr;
}

// The data has no flag of its own: a field that differs from its initial zero or false means the
// animation has begun. A win with no delay stamped at time 0 still counts, because IsWin alone is
// enough.
bool GameWindowController::IsEndGameAnimationStarted() const {
    return _endGameAnimationData.StartTime != 0 || _endGameAnimationData.IsWin ||
           _endGameAnimationData.Delay != 0;
}

// ---- opening ----

void GameWindowController::Open(const GameWindowSettings& value) {
    // TryToShowBanner measures from this moment to choose how many frames it waits before showing
    // the banner.
    _openTime = Engine::Time::time();
    _settings = value;
    // These three channels fall back to the shared services. SignalsToGameplay and
    // SignalsToViewReceiver get no fallback here, so code that uses them has to test them for
    // null.
    if (!_settings->SignalsReceiver) {
        _settings->SignalsReceiver = _services->SignalsReceiver;
    }
    if (!_settings->SignalsToViewSender) {
        _settings->SignalsToViewSender = _services->SignalsSender;
    }
    if (!_settings->UILocker) {
        _settings->UILocker = _services->UiLocker;
    }
    // The settings are complete before this check, so an Open without a view still leaves
    // OnSubscribe the channels it needs.
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    MakeScrollButtons(*view);
    // The title and the coins counter share the top bar.
    const Coins::CoinsCounter* coins = view->GetCoinsCounter();
    view->SetGameTitleIsEnabled(!coins || !coins->IsEnabled());
    const Gameplay::ScoreMode mode = _services->GameMode->GetScoreMode();
    const bool header = Gameplay::HasFlag(mode, Gameplay::ScoreMode::ShowScoreHeader);
    view->SetHeader(header);
    // Without the header flag neither the target nor the best score is filled in.
    if (!header) {
        return;
    }
    // The right side of the header has three outcomes. Other game types show their target. The
    // default game shows the nearest high score when high scores may be shown, and otherwise hides
    // that part.
    if (CurrentGameType() != Gameplay::GameType::Default) {
        UpdateTargetScore();
    } else if (_services->HighScores->CanShowHighScore()) {
        UpdateProgressForDefaultMode(UserScore());
    } else {
        view->HideBestScore();
    }
}

void GameWindowController::MakeScrollButtons(GameWindowView& view) {
    // The method runs again for each replaced view, so the previous controller is unloaded before
    // a new one is made. If the factory or the view's buttons are missing, the member stays null.
    if (_boardScrollButtonsController) {
        _boardScrollButtonsController->Unload();
        _boardScrollButtonsController.reset();
    }
    if (_services->MakeScrollButtons && view.ScrollButtons()) {
        _boardScrollButtonsController = _services->MakeScrollButtons(view.ScrollButtons());
    }
}

void GameWindowController::OnInit() {
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    Boosters::IGameWindowBoosters::Buttons buttons;
    buttons.Add = view->AddViewController();
    buttons.Hint = view->HintsViewController();
    buttons.Hammer = view->HammersViewController();
    buttons.AddAnimator = view->AddsAnimationController();
    buttons.HintAnimator = view->HintAnimationController();
    buttons.HammerAnimator = view->HammerAnimationController();
    // The boosters receive a callback that goes through a handle instead of the raw view pointer.
    // When the handle yields no view, the hand state reads as 0.
    Engine::Handle<GameWindowView> handle(view);
    _services->Boosters->Init(buttons, [handle] {
        GameWindowView* current = handle.Get();
        return static_cast<Boosters::HandState>(current ? current->GetOnboardingState() : 0);
    });
    const bool newScore = _services->Improvements->UseNewScoreAnimation();
    _scoreController = std::make_shared<ScoreController>(view->GetScoreView(), _services->GameProfile,
                                                         _services->BoardViewController, newScore);
    _scoreController->OnInit({});
    // The score controller is the one part owned here through a real shared pointer; the others
    // added below are components of the view.
    std::vector<std::shared_ptr<IWindowContentController>> parts{_scoreController};
    // The counter is a component of the view; the list holds it without
    // owning it.
    if (Coins::CoinsCounter* coins = view->GetCoinsCounter()) {
        if (_services->GameViewCoins) {
            coins->OnInit(Coins::CoinsCounterData{_services->GameViewCoins, _services->Localization});
            // Aliasing an empty shared_ptr gives a usable pointer with a use count of 0. Dropping
            // the list therefore deletes nothing, and equally the list does not keep the component
            // alive.
            parts.push_back(std::shared_ptr<IWindowContentController>(std::shared_ptr<void>(), coins));
        } else {
            // Without a coins source the counter is switched off and stays out of the parts, since
            // its OnInit was never called.
            coins->gameObject()->SetActive(false);
        }
    }
    if (ExtraChallenge::ExtraChallengeGameWindowContent* bet = view->BetProgress()) {
        // The direction is set before OnInit, so it is already in place for whatever the
        // initialisation lays out.
        bet->RightToLeft = _services->Localization->IsArabic();
        bet->OnInit(_services->BetProgress);
        parts.push_back(std::shared_ptr<IWindowContentController>(std::shared_ptr<void>(), bet));
    }
    if (GameWindowHandAnimations* hands = view->HandAnimations()) {
        hands->Localization = _services->Localization;
        parts.push_back(std::shared_ptr<IWindowContentController>(std::shared_ptr<void>(), hands));
    }
    // The list is moved away here, so a new part has to be pushed before this line.
    SetContentControllers(std::move(parts));
    view->InitGameScreenWidget(_services->ScreenWidgets);
    // The settings button shows once the menus' settings window is there.
    if (UI::VaneButton* settings = view->Parts().Settings) {
        settings->gameObject()->SetActive(
            Core::TypeKey::ForName(Menus::SettingsWindowControllerName).has_value());
    }
    // The view is looked up for each count, so after a rotation the number reaches the new view.
    // The subscription is released in OnUnload, not in OnUnsubscribe.
    _unreadMessages = _services->SupportDesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) {
        if (GameWindowView* current = View()) {
            current->SetZendeskUnreadMessageCount(count);
        }
    });
}

// ---- subscriptions ----

void GameWindowController::OnSubscribe() {
    AbstractWindowControllerWithContent::OnSubscribe();
    // The window manager holds the escape handler and may call it later than this controller
    // lives. The weak token is tested first, so `this` is not touched once the token has expired.
    std::weak_ptr<int> alive = _alive;
    Manager()->SetOnEscape([this, alive] {
        if (!alive.expired())
            Back();
    });
    // If the UI is locked now, the buttons stay unattached until BlockUi(false) attaches them. The
    // signals are subscribed below in either case, so that unblocking signal can still arrive.
    const auto& locker = _settings && _settings->UILocker ? _settings->UILocker : _services->UiLocker;
    if (!locker->IsLocked()) {
        SubscribeView();
    }
    TryToShowBanner();
    QueueGameScreenWidget();
    SubscribeViewSignals();
    SubscribeEmojiPopups(true);
    // OnUnsubscribe leaves these handlers in place. Without the emptiness test, an unsubscribe
    // followed by a subscribe would add a second set, and one cleaned field would play its stage
    // animation twice.
    if (_gameEvents.empty()) {
        auto& events = *_services->GameEvents;
        _gameEvents.push_back(events.SubscribeFieldCleaned(
            [this](Core::Tasks::CancellationToken ct, Gameplay::FieldCleanedData data) {
                return OnFieldCleaned(std::move(ct), data);
            }));
        // The finishing event only takes the add button off the board; the banner waits for the
        // finished event below.
        _gameEvents.push_back(events.SubscribeGameFinishing([this](Core::Tasks::CancellationToken) {
            if (GameWindowView* view = View())
                view->ShowOrHideAddOnGameBoard(false, false);
            return Core::Tasks::CompletedTask();
        }));
        _gameEvents.push_back(
            events.SubscribeGameFinished([this](Core::Tasks::CancellationToken, Gameplay::GameFinishedData) {
                HideBanner();
                return Core::Tasks::CompletedTask();
            }));
    }
    // The same guard against a second set as for the game events. It also needs a receiver from
    // the settings, for which there is no fallback.
    if (_addClicks.empty() && _settings && _settings->SignalsToViewReceiver) {
        _addClicks.push_back(_settings->SignalsToViewReceiver->SubscribeAddPointsClick([this] {
            if (GameWindowHandAnimations* hands = HandAnimations())
                hands->StopHandAnimations();
        }));
        _addClicks.push_back(_settings->SignalsToViewReceiver->SubscribeAddPointsClick([this] {
            if (GameWindowView* view = View())
                view->ShowOrHideAddOnGameBoard(false, false);
        }));
    }
}

void GameWindowController::QueueGameScreenWidget() {
    GameWindowView* view = View();
    if (!view || !view->GameScreenWidget() || !_services->Queues || !_services->IsScreenWidgetEnabled ||
        !_services->IsScreenWidgetEnabled()) {
        return;
    }
    auto& queue = _services->Queues->GetQueue(Queue::Constants::GameScreenWidgetsQueue);
    // Clearing the queue first keeps repeated subscribes from piling up several widget animations.
    queue.CancelAll();
    Engine::Handle<GameWindowView> handle(view);
    queue.AddMethodWithCallback(
        [handle](std::function<void()> complete) {
            GameWindowView* current = handle.Get();
            IGameScreenWidget* widget = current ? current->GameScreenWidget() : nullptr;
            // When the widget is gone or declines to start, the step is completed here. Otherwise
            // the queue would go on waiting for an animation that never runs.
            if (!widget || !widget->TryStartAnimation(complete)) {
                complete();
            }
        },
        0, std::string(Queue::Constants::GameScreenWidgetId));
}

void GameWindowController::SubscribeEmojiPopups(bool subscribe) {
    GameWindowView* view = View();
    EmojiPopupContainerView* emoji = view ? view->GetEmojiContainer() : nullptr;
    if (!emoji) {
        return;
    }
    // Unsubscribing needs only the container. Subscribing repeats Init first, because the
    // container may belong to a new view and the settings may bring their own receiver.
    if (!subscribe) {
        emoji->Unsubscribe();
        return;
    }
    emoji->Init(_settings && _settings->SignalsReceiver ? _settings->SignalsReceiver
                                                        : _services->SignalsReceiver,
                _services->EmojiEvents);
    emoji->Subscribe();
}

void GameWindowController::SubscribeViewSignals() {
    // Dropping the old subscriptions first makes the method repeatable: a second call replaces the
    // handlers instead of doubling them.
    _viewSignals.clear();
    if (!_settings || !_settings->SignalsReceiver) {
        return;
    }
    auto& signals = *_settings->SignalsReceiver;
    auto& s = _viewSignals;
    s.push_back(signals.SubscribeBoardChangedPos([this](Gameplay::ScrollPosition position, bool enabled) {
        if (GameWindowView* view = View())
            view->ShowHideShadows({position.X, position.Y}, enabled);
    }));
    s.push_back(signals.SubscribeHammerDeactivate([this] { _services->Boosters->HammerDeactivate(); }));
    s.push_back(signals.SubscribeSuggestionOfUsingHint([this] {
        // The flag is switched by the allowance signal subscribed further down. While it is false
        // a suggestion is dropped, not kept for later.
        if (!_isHintSuggestionAllowed)
            return;
        if (GameWindowHandAnimations* hands = HandAnimations())
            hands->ShowHandAtHintButton();
    }));
    s.push_back(signals.SubscribeStopHandsAnimations([this] {
        if (GameWindowHandAnimations* hands = HandAnimations())
            hands->StopHandAnimations();
    }));
    s.push_back(signals.SubscribeBlockUi([this](bool blocking) { BlockUi(blocking); }));
    s.push_back(signals.SubscribeShowHintTooltip(
        [this](std::optional<std::string> key, float delay) { OnShowHintTooltip(key, delay); }));
    s.push_back(
        signals.SubscribeHintSuggestAllowance([this](bool allowed) { _isHintSuggestionAllowed = allowed; }));
    s.push_back(signals.SubscribeBoosterRewardedRequest(
        [this](Boosters::BoosterType type, std::string key) { OnBoosterRewardedRequest(type, key); }));
    s.push_back(signals.SubscribeUpdateProgress([this](float progress) {
        if (GameWindowView* view = View())
            view->SetTargetProgress(progress);
    }));
    // The signal names two cells, but only the first is passed on; the hands take the board
    // controller as well.
    s.push_back(signals.SubscribeShowHandAtCells([this](Gameplay::CellId a, Gameplay::CellId) {
        if (GameWindowHandAnimations* hands = HandAnimations())
            hands->ShowHandsAtCell(a, _services->BoardViewController);
    }));
    s.push_back(
        signals.SubscribeAddScoreEffect([this](Gameplay::AddScoreData data) { OnAddScoreEffect(data); }));
    // The add button's position follows the board: it is set with true once the board is
    // initialised or rows have gone, and with false after added cells have been shown.
    s.push_back(signals.SubscribeBoardInitialized([this] {
        if (GameWindowView* view = View())
            view->SetPositionBoardAdd(true);
    }));
    s.push_back(signals.SubscribeAddCellsAnimationShown([this](Gameplay::CellsAddedEventData) {
        if (GameWindowView* view = View())
            view->SetPositionBoardAdd(false);
    }));
    s.push_back(signals.SubscribeRowsRemovedAnimationShown([this](Gameplay::RowsRemovedData) {
        if (GameWindowView* view = View())
            view->SetPositionBoardAdd(true);
    }));
}

void GameWindowController::OnUnsubscribe() {
    // An empty handler replaces the one set in OnSubscribe, so the escape key no longer leads to
    // Back from a window that has stopped listening.
    Manager()->SetOnEscape([] {});
    // The request to keep the banner is good for one unsubscribe. It is cleared as it is used, so
    // the next unsubscribe hides the banner again unless the flag is set anew.
    if (DontHideBanner) {
        DontHideBanner = false;
    } else {
        HideBanner();
    }
    AbstractWindowControllerWithContent::OnUnsubscribe();
    SubscribeEmojiPopups(false);
    _viewSignals.clear();
    // This drops a hand that is still waiting for the board to stop scrolling.
    _scrolling.Reset();
    _services->Boosters->Unsubscribe();
}

void GameWindowController::OnUnload() {
    // The subscriptions that outlive an unsubscribe end here: the game events and the unread
    // message count.
    _gameEvents.clear();
    _endGameAnimation.Reset();
    _scrolling.Reset();
    _unreadMessages.Reset();
    if (_boardScrollButtonsController) {
        _boardScrollButtonsController->Unload();
    }
    AbstractWindowControllerWithContent::OnUnload();
}

void GameWindowController::SubscribeView() {
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    // The callbacks go to the view in the order back, settings, store. Each tests the lifetime
    // token, as the escape handler does.
    std::weak_ptr<int> alive = _alive;
    view->Subscribe(
        [this, alive] {
            if (!alive.expired())
                Back();
        },
        [this, alive] {
            if (!alive.expired())
                OpenSettingsWindow();
        },
        [this, alive] {
            if (!alive.expired())
                OpenStoreWindow();
        });
    // The boosters are attached together with the view's buttons, so a screen that opens locked
    // has neither until it is unblocked.
    _services->Boosters->Subscribe();
}

void GameWindowController::BlockUi(bool isBlocking) {
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    // The view is detached in both directions, so unblocking starts from the same state whether or
    // not a block came before it.
    view->Unsubscribe();
    if (isBlocking) {
        // The escape key has to be silenced too, or the player could still leave the game while
        // the buttons are blocked.
        Manager()->SetOnEscape([] {});
        return;
    }
    // The view's input receiver went off with the unsubscribe above; it
    // comes back with the buttons, or the screen would stay dead.
    view->Subscribe();
    SubscribeView();
    std::weak_ptr<int> alive = _alive;
    Manager()->SetOnEscape([this, alive] {
        if (!alive.expired())
            Back();
    });
}

// A full window over the game: a modal sheet on tablets (opened as a popup),
// sliding up from the bottom on phones.
std::shared_ptr<VaneUI::IWindowTransition> FullWindowTransition(bool tablet) {
    if (tablet) {
        return std::make_shared<UiElements::ModalWindowTransition>(UiElements::VaneTransitionType::Forward,
                                                                   UiElements::ModalOpenType::New);
    }
    return std::make_shared<UiElements::VaneTransition>(UiElements::VaneTransitionType::Forward,
                                                        UiElements::VaneTransitionDirection::DownToUp);
}

// ---- the store ----

// The store's window is known by its registered name: the store is built
// above the game window.
constexpr std::string_view StoreWindowTypeName = "Corvane.Tallyrun.Economy.StoreWindowViewController";

void GameWindowController::ShowStore(GameWindowView& view) {
    Economy::IStoreRepository& store = *_services->Store;
    const bool ready = store.IsStoreReady();
    view.SetStoreButtonEnabled(ready);
    view.SetStoreBadge(ready && store.GetBadgeState() == Economy::StoreBadgeState::Onboarding);
    // The popover needs a ready store, the onboarding badge and no earlier showing. On the first
    // show with onboarding active, both badge and popover appear and the repository is told. On
    // the next show the badge is still there, but the popover is not.
    const bool popover = ready && !store.HasShowedPopoverOnGameScreen() &&
                         store.GetBadgeState() == Economy::StoreBadgeState::Onboarding;
    view.SetStorePopoverShown(popover);
    if (popover) {
        store.SetHasShowedPopoverOnGameScreen();
    }
}

void GameWindowController::OpenStoreWindow() {
    if (GameWindowView* view = View()) {
        view->SetStorePopoverShown(false);
    }
    // The name gives no type when the store window is not registered. The tap then only closes the
    // popover.
    if (const auto type = Core::TypeKey::ForName(StoreWindowTypeName)) {
        const bool tablet = Corvane::Utils::ScreenUtils::IsTablet();
        // The last argument opens the window as a popup, so it has to agree with the transition
        // chosen for the same tablet flag.
        Manager()->Open(*type, FullWindowTransition(tablet), tablet);
    }
}

// ---- show and hide ----

void GameWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    AbstractWindowControllerWithContent::OnShow(playAnimation, std::move(onComplete));
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    const Gameplay::GameTitleColor color = _services->GameMode->GetGameTitleColor();
    // Shaped and ordered for drawing as the menu's title is, or Arabic reads
    // its two words the wrong way round.
    view->SetTitle(UI::StringExtensions::FixArabic(*_services->Localization,
                                                   _services->GameMode->GetGameTitleLocalization(), false),
                   Engine::Color::FromBytes(color.R, color.G, color.B, color.A));
    view->SetRightToLeft(_services->Localization && _services->Localization->IsArabic());
    // The stage text is refreshed on each show, so it matches the clears count in the profile at
    // that time.
    SetStageIndex(Clears());
    if (_settings && _settings->SignalsToGameplay) {
        _settings->SignalsToGameplay->SendGameWindowFocus(true);
    }
    _services->SupportDesk->RequestUnreadMessagesCount();
    // The count known so far is shown at once; a later one arrives through the subscription made
    // in OnInit.
    view->SetZendeskUnreadMessageCount(_services->SupportDesk->MessagesCount());
    if (_settings) {
        view->SetScoresPanelToBoardRoutine(_settings->BoardTransform);
    }
    ShowStore(*view);
    // The signal is followed only with the new end animation and only while the window is shown,
    // as OnHide releases it. Without it the animation data stays at its defaults and does not hold
    // the banner back.
    if (_services->Improvements->UseNewEndGameAnimation() && _settings && _settings->SignalsReceiver) {
        _endGameAnimation = _settings->SignalsReceiver->SubscribeEndGameAnimation(
            [this](float delay, bool isWin) { OnEndGameAnimation(delay, isWin); });
    }
}

void GameWindowController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    HideBanner();
    AbstractWindowControllerWithContent::OnHide(playAnimation, std::move(onComplete));
    if (_settings && _settings->SignalsToGameplay) {
        // Pairs with the true sent in OnShow, so gameplay learns of each loss of focus as well as
        // each gain.
        _settings->SignalsToGameplay->SendGameWindowFocus(false);
    }
    _endGameAnimation.Reset();
}

void GameWindowController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    std::weak_ptr<int> alive = _alive;
    // The routine runs on the shared manager, not on the view, so replacing the view does not end
    // it. A frame later the view is looked up afresh, and it is moved only if it is active.
    _services->Routines->StartCor(Engine::RoutineDelays::AfterFrames(1, [this, alive] {
        if (alive.expired())
            return;
        GameWindowView* view = View();
        if (view && view->gameObject()->activeInHierarchy())
            view->UpdateBoardPos();
    }));
    AbstractWindowControllerWithContent::OnOrientationChanged(orientation);
}

void GameWindowController::OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) {
    // While the application quits even the base class is skipped, so nothing is rebuilt or
    // replayed on a scene that is going away.
    if (_services->IsQuitting()) {
        return;
    }
    AbstractWindowControllerWithContent::OnViewChange(oldView, newView);
    auto* previous = dynamic_cast<GameWindowView*>(oldView);
    auto* next = dynamic_cast<GameWindowView*>(newView);
    // With only one of the two views there is nothing to carry over, as when the first view
    // appears.
    if (!previous || !next) {
        return;
    }
    // Taking over the sibling index keeps the new view at the same depth among the windows,
    // instead of wherever it was created.
    next->transform()->SetSiblingIndex(previous->transform()->GetSiblingIndex());
    next->ConfigureModeView(*previous);
    // The buttons are the shown view's: a view made for the other
    // orientation gets its own over its page.
    MakeScrollButtons(*next);
    // An open hint comes back on the new view.
    const DigitsPanelView* oldPanel = previous->GetDigitsPanel();
    const DigitsPanelView* newPanel = next->GetDigitsPanel();
    if (oldPanel && newPanel && oldPanel->popOver && newPanel->popOver) {
        newPanel->popOver->OnViewChange(oldPanel->popOver);
    }
    // An end animation that has begun is repeated on the new view with its original delay and the
    // time already gone. Started at 10.0 s and rebuilt at 11.2 s, it passes 1.2, so the fade goes
    // on instead of starting over.
    if (IsEndGameAnimationStarted() && IsTop()) {
        _services->Boosters->OnEndGame(_endGameAnimationData.IsWin);
        next->StartEndGameOverlayAnimation(CurrentGameType(), _endGameAnimationData.IsWin,
                                           _endGameAnimationData.Delay,
                                           Engine::Time::time() - _endGameAnimationData.StartTime);
    }
}

// ---- banner ----

bool GameWindowController::IsTop() const {
    // Without a manager the window counts as not on top, which also keeps the banner off.
    return Manager() && UI::WindowsManagerExtensions::IsTop(*Manager(), *this);
}

void GameWindowController::HideBanner() {
    _services->Banner->HideBanner();
}

void GameWindowController::ShowBannerIfTop() {
    // The test is made at the moment of showing, so a delayed or post-advert call does not put the
    // banner under another window.
    if (IsTop()) {
        _services->Banner->ShowBanner(Platform::VaneBannerPosition::bottom, "bottom");
    }
}

void GameWindowController::TryToShowBanner() {
    GameWindowView* view = View();
    // There are five reasons to leave the banner alone: it is already up, a rewarded advert is
    // running, the end animation has begun, there is no view, or the view is inactive.
    if (_services->Banner->IsBannerShown() || _isRewardedProcessing || IsEndGameAnimationStarted() || !view ||
        !view->gameObject()->activeInHierarchy()) {
        return;
    }
    // An _openTime of 0 means Open has not stamped a time, and that counts as early. Otherwise the
    // time since Open picks one of the two frame counts.
    const bool late = _openTime != 0 && Engine::Time::time() - _openTime >= BannerLateAfterSeconds;
    std::weak_ptr<int> alive = _alive;
    view->StartCoroutine(
        Engine::RoutineDelays::AfterFrames(late ? BannerFramesLate : BannerFramesEarly, [this, alive] {
            // A rewarded advert or the end animation may have started during the waiting frames,
            // so both are tested again.
            if (alive.expired() || _isRewardedProcessing || IsEndGameAnimationStarted())
                return;
            ShowBannerIfTop();
        }));
}

// ---- rewarded boosters ----

void GameWindowController::OnBoosterRewardedRequest(Boosters::BoosterType type, const std::string& key) {
    // One reward runs at a time, and a request made meanwhile is dropped. The flag is raised
    // before the banner is hidden, so TryToShowBanner cannot bring it back in between.
    if (_isRewardedProcessing) {
        return;
    }
    _isRewardedProcessing = true;
    HideBanner();
    std::weak_ptr<int> alive = _alive;
    _services->Rewarded->GetReward(key, [this, alive, type](Platform::RewardedState state, std::int32_t,
                                                            const std::string&, const std::string&) {
        if (!alive.expired())
            OnRewardedState(type, static_cast<int>(state));
    });
}

void GameWindowController::OnRewardedState(Boosters::BoosterType type, int state) {
    switch (static_cast<Platform::RewardedState>(state)) {
    // This is not the last state: the flag stays up and the banner stays hidden until FinallyDone
    // or Error. A full run calls OnRewardCompleted, then lowers the flag, calls OnRewardDone and
    // shows the banner.
    case Platform::RewardedState::CompletedAd:
        _services->Boosters->OnRewardCompleted(type);
        break;
    case Platform::RewardedState::FinallyDone: {
        // The flag is lowered before the scene test, so leaving the game during the advert does
        // not block later requests. Outside the game scene neither the boosters nor the banner are
        // touched.
        _isRewardedProcessing = false;
        if (!_services->IsGameScene())
            break;
        _services->Boosters->OnRewardDone(type);
        ShowBannerIfTop();
        break;
    }
    case Platform::RewardedState::Error:
        // A failed advert gives no reward, but it must release the flag and bring the banner back
        // just as a finished one does.
        _isRewardedProcessing = false;
        ShowBannerIfTop();
        break;
    default:
        break;
    }
}

// ---- score, best score and target ----

void GameWindowController::OnAddScoreEffect(const Gameplay::AddScoreData& data) {
    GameWindowView* view = View();
    const Gameplay::ScoreMode mode = _services->GameMode->GetScoreMode();
    if (!view || !Gameplay::HasFlag(mode, Gameplay::ScoreMode::ShowMatchAnimation) || !_scoreController) {
        return;
    }
    _scoreController->PlayAddScoreEffect(data);
    // The progress uses the total carried by the event, so it belongs to this very addition and
    // does not depend on when the profile is updated.
    UpdateProgressForDefaultMode(data.UserScoreAfter);
}

void GameWindowController::UpdateProgressForDefaultMode(std::int32_t score) {
    GameWindowView* view = View();
    if (!view || CurrentGameType() != Gameplay::GameType::Default) {
        return;
    }
    // An empty result means there is no score to show as the next goal. The best score is hidden,
    // and the trophy is lit only if high scores may be shown at all.
    const auto data = _services->HighScores->GetNearestHighScore(score, false);
    if (!data) {
        view->HideBestScore();
        if (_services->HighScores->CanShowHighScore())
            view->SetTrophyState(true);
        return;
    }
    if (data->IsNewRecord) {
        // An emoji popup takes the place of the text and the particles. The haptic and the record
        // fade happen in both cases.
        if (!_services->Emoji->UseEmojiPopup(EmojiPopupKind::HighScore)) {
            view->StartHighScoreTextAnimation(data->BeatenNewBestScoreText, false);
            view->PlayNewRecordParticles();
        }
        _services->Haptics->OnNewRecordReached();
        view->PlayHighScoreRecordFade(data);
        return;
    }
    view->SetHighScoreRightPanelText(*data);
}

void GameWindowController::UpdateTargetScore() {
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    view->EnableRightPanelGoalText();
    const std::int32_t target = _services->GameProfile->Data().EventScoreTarget;
    view->SetTargetScore(CurrentGameType(), target, UserScore());
}

void GameWindowController::SetStageIndex(std::int32_t clears) {
    GameWindowView* view = View();
    if (!view) {
        return;
    }
    const auto gameData = _services->GameProfile->CurrentGameData();
    // The stage is passed as shown when there is no current game or its board data is absent. The
    // number counts from one, so 0 clears reads as stage 1.
    const bool show = !gameData || !gameData->BoardData();
    // The view's title shapes the text for Arabic itself.
    view->SetStage(Localized(StageLocalizationKey), std::to_string(clears + 1), show);
}

void GameWindowController::UpdateMultiplier() {
    SetStageIndex(Clears());
}

Core::Tasks::Task<> GameWindowController::OnFieldCleaned(Core::Tasks::CancellationToken ct,
                                                         const Gameplay::FieldCleanedData& data) {
    GameWindowView* view = View();
    // GetIsGameFinished may be empty, so it is tested before it is called. A finished game gets
    // neither the animation nor a new stage text, and the returned task is already complete.
    if ((data.GetIsGameFinished && data.GetIsGameFinished()) || !view) {
        return Core::Tasks::CompletedTask();
    }
    std::string title;
    try {
        title = UI::StringExtensions::FixArabic(
            *_services->Localization, Base::Format(Localized(StageCenterLocalizationKey), Clears() + 1),
            false);
    } catch (const std::exception&) {
        // A broken text in a language file shows no title rather than stop
        // the stage change.
        title.clear();
    }
    // The header is updated even if the title above came out empty. The caller gets the view's own
    // task, so awaiting this handler waits for the stage animation.
    SetStageIndex(Clears());
    return view->ShowNewStageAnimation(std::move(ct), title);
}

// ---- hands ----

void GameWindowController::OnShowHintTooltip(const std::optional<std::string>& key, float delay) {
    GameWindowHandAnimations* hands = HandAnimations();
    if (!hands || !key) {
        return;
    }
    // Both of these hints point at the add button. If that button sits on the board, the board may
    // have to scroll before the hand can point at it. A key that matches none of the three is
    // ignored.
    if (*key == TooltipHint || *key == CopyHint) {
        hands->StopHandAnimations();
        if (_services->Params->IsAddOnGameboardType()) {
            ShowAddHandWithScroll(*key, delay);
        } else {
            hands->ShowHandAtAddButton(*key, delay);
        }
    } else if (*key == HammerHint) {
        hands->ShowHandAtHammerButton(*key, delay);
    }
}

void GameWindowController::ShowAddHandWithScroll(const std::string& key, float delay) {
    // The lambda captures `this` without a lifetime test of its own, so the scroll handler below
    // makes that test before calling it.
    auto showHand = [this, key, delay] {
        if (GameWindowHandAnimations* hands = HandAnimations())
            hands->ShowHandAtAddButton(key, delay);
    };
    const auto& scroll = _services->BoardScroll;
    if (!scroll->IsScrollEnabled() || !_settings || !_settings->SignalsToViewSender) {
        showHand();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    auto locker = _settings->UILocker;
    // The flag is shared because the handler sets it and the code after the send reads it, and the
    // handler may run later than this method.
    auto started = std::make_shared<bool>(false);
    // The subscription comes before the scroll request, so a change reported during the send
    // itself is not missed.
    _scrolling =
        scroll->SubscribeIsScrollingChanged([this, alive, locker, started, showHand, delay](bool scrolling) {
            if (alive.expired())
                return;
            if (scrolling && !*started) {
                *started = true;
                if (locker) {
                    // The lock is taken once, at the first start of scrolling, and released after
                    // the hint's delay rather than at the end of the scroll. `this` names the
                    // owner, so the same pointer has to be used for the unlock.
                    locker->Lock(this);
                    _services->Routines->StartCor(
                        Engine::RoutineDelays::AfterSeconds(delay, [this, alive, locker] {
                            if (!alive.expired())
                                locker->Unlock(this);
                        }));
                }
                return;
            }
            if (!scrolling) {
                // The end of scrolling shows the hand and ends the subscription, so later
                // scrolling by the player does not show it again.
                showHand();
                _scrolling.Reset();
            }
        });
    const Gameplay::CellId last = _services->BoardViewController->GetLastCellId();
    _settings->SignalsToViewSender->SendScrollToCell(last);
    if (!*started && !scroll->IsScrolling()) {
        // Nothing scrolls (the board is not shown): the hand shows at once
        // and nothing stays locked. A scroll asked for starts at the next
        // frame, and the hand waits for its end.
        _scrolling.Reset();
        showHand();
    }
}

// ---- back and the end of the game ----

void GameWindowController::OpenSettingsWindow(bool instantly) {
    // The menus' settings window, opened by its class name: the menus are
    // built above this window.
    const auto type = Core::TypeKey::ForName(Menus::SettingsWindowControllerName);
    if (!type) {
        return;
    }
    std::shared_ptr<VaneUI::IWindowTransition> transition = std::make_shared<UI::EmptyTransition>();
    const bool tablet = Corvane::Utils::ScreenUtils::IsTablet();
    // An instant opening keeps the empty transition but still opens as a popup on tablets.
    if (!instantly) {
        transition = FullWindowTransition(tablet);
    }
    Menus::SettingsWindowSettings settings{"game_screen", nullptr, _services->OpenDeveloperPage};
    // A how-to-play tutorial replaces the running game: its session restarts
    // as the tutorial and the board hides before the scene reloads.
    if (_settings && _settings->SignalsToGameplay) {
        // The callback captures the channels and the board by value, not `this`, so it does not
        // depend on this controller still existing. Without a channel to gameplay it is not set at
        // all.
        settings.RestartTutorialInGame = [gameplay = _settings->SignalsToGameplay,
                                          view = _settings->SignalsToViewSender,
                                          board = _services->BoardViewController] {
            // The test comes before the restart signal: with no board on screen, neither the
            // restart nor the hiding is sent.
            if (!board || !board->View())
                return;
            gameplay->SendTutorialRestart();
            if (view)
                view->SendHideBoard();
        };
    }
    Manager()->OpenWithArgument(*type, VaneUI::IWindowsManager::HandOver(settings), std::move(transition),
                                tablet);
}

void GameWindowController::Back() {
    _services->BoardViewController->HideBoard();
    _services->Analytics->SendGameQuit();
    // The menu arguments carry the game type and the current game. They are stored before the menu
    // scene is loaded, so they are in place when it starts.
    _services->GameProfile->SetMainWindowArgs(std::make_shared<Data::MainWindowArgs>(
        CurrentGameType(), true, _services->GameProfile->CurrentGameData()));
    _services->LoadMenuScene();
}

void GameWindowController::OnEndGameAnimation(float delay, bool isWin) {
    // The data is stored first, even when there is no view. It holds back a banner that is still
    // waiting for its frames, and OnViewChange uses it to repeat the animation on a new view.
    _endGameAnimationData = {Engine::Time::time(), isWin, delay};
    _services->Boosters->OnEndGame(isWin);
    if (GameWindowView* view = View()) {
        // The last argument is the time already passed, which is 0 for a fresh start; OnViewChange
        // passes the real elapsed time.
        view->StartEndGameOverlayAnimation(CurrentGameType(), isWin, delay, 0);
    }
}

} // namespace Corvane::Tallyrun::GameUi
