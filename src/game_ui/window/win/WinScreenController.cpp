/*
 * Drives the result window from opening to leaving. Open stores the settings and wires the
 * services into the view with buttons and scrolling off; OnShow picks the presentation and the
 * layout. When the cards' animation reports its end, ShowEventPopups works through the due event
 * popups, then sets _widgetsAnimationFinished and gives the player control. The restart button
 * then leads to StartGame or StartTutorial, the main button and escape to OpenMainScreen. Delayed
 * work holds a weak_ptr to _alive and tests it before touching the controller again.
 */
#include "game_ui/window/win/WinScreenController.h"

#include "base/Exceptions.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/DetachedTasks.h"
#include "engine/core/GamehostEngineComponentExt.h"
#include "game_ui/window/win/WinScreenWidgetsTracker.h"
#include "session/api/IGameData.h"
#include "session/api/events/EventsCoreGameData.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/runtime/FrameTasks.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

using Gameplay::GameType;
namespace GameTypes = Gameplay::GameTypeExtensions;

// A missing binding fails here with a clear message, before the delegated constructor would report
// a null argument.
std::shared_ptr<WinScreenServices> BoundServices() {
    auto services = Core::DI::ProjectContext::TryGetInstance<WinScreenServices>();
    if (!services)
        throw Base::InvalidOperationException("The win screen's services are not bound.");
    return services;
}

Engine::Color ToColor(const Events::EventWinScreenData::Rgba& c) {
    return Engine::Color{c.r, c.g, c.b, c.a};
}

} // namespace

WinScreenController::WinScreenController() : WinScreenController(BoundServices()) {}

WinScreenController::WinScreenController(std::shared_ptr<WinScreenServices> services)
    : _services(std::move(services)) {
    if (!_services)
        throw Base::ArgumentNullException("services");
}

WinScreenController::~WinScreenController() = default;

// True only while the result window itself is on top: a popup over it, an empty window stack or a
// null manager gives false.
bool WinScreenController::CanShowPopUpOnScene(const VaneUI::IWindowsManager* manager) {
    if (!manager)
        return false;
    const VaneUI::WindowControllerPtr top = manager->GetTop();
    return top && top->ViewType() == Core::TypeKey::Of<WinScreenView>();
}

namespace {
// What the last opened win screen showed; the current runtime's.
struct ShownScreen {
    // The value ScreenId() reports before any result has been opened.
    std::string Id = "win_screen";
};
std::string& ShownScreenId() {
    return Core::Runtime::Current().GetOrCreate<ShownScreen>().Id;
}
} // namespace

std::string WinScreenController::ScreenId() const {
    return ShownScreenId();
}

void WinScreenController::Open(const WinScreenSettings& settings) {
    // The caller's settings are copied, and the view below shares this copy.
    _settings = std::make_shared<WinScreenSettings>(settings);
    // Set before the widgets are wired, because their Placement is read from it further down.
    ShownScreenId() = _settings->IsTutorial() ? "tutorial_completed" : "win_screen";
    if (WinScreenView* view = View()) {
        // The view's callbacks capture the service pointers and not `this`, so they do not depend
        // on the controller's lifetime.
        view->IsBoardPreviewEnabled = [game = _services->Game](bool isWin) {
            return game->IsBoardPreviewEnabled(isWin);
        };
        view->UseNewEndGameAnimation = [game = _services->Game] { return game->UseNewEndGameAnimation(); };
        view->Localization = _services->Localization;
        if (WinScreenBoardAnimation* animation = view->BoardAnimation()) {
            animation->ShowAdIfNeeded = [shell = _services->Shell](std::function<void()> onFinish) {
                shell->ShowWinAdIfNeeded(std::move(onFinish));
            };
        }
        if (WinScreenWidgets* widgets = view->Widgets()) {
            // For the window's life: an event ends while a popup covers it, too.
            _terminateWidgetSubscription = _services->Events->TerminateWidgetRequest().Subscribe(
                [handle =
                     Engine::Handle<WinScreenWidgets>(widgets)](const VaneUI::Widgets::VaneWidgetId& id) {
                    if (WinScreenWidgets* shown = handle.Get())
                        shown->RemoveWidget(id);
                });
            widgets->SetAvatars(_services->Avatars);
            widgets->Placement = ShownScreenId();
            widgets->Crashlytics = _services->Crashlytics;
            widgets->IsTournamentsWidget = _services->IsTournamentsWidget;
            widgets->HasActiveAndVisibleTournament = _services->HasActiveAndVisibleTournament;
        }
        view->SetSettings(_settings);
        // Both stay off until ShowEventPopups has run out of popups; OnEscape relies on the button
        // state as well.
        view->SetButtonsInteractable(false);
        view->SetScrollEnabled(false);
    }
}

void WinScreenController::OnSubscribe() {
    WinScreenView* view = View();
    if (view) {
        view->Subscribe([this] { OnRestartPressed(); }, [this] { OnMainPressed(); },
                        [this](Engine::Vector2) { OnScroll(); });
        if (WinScreenWidgets* widgets = view->Widgets()) {
            _beforeWidgetsSubscription = widgets->BeforeWidgetsAnimation().Subscribe(
                [this](std::vector<WinScreenWidgets::BeforeTask>& tasks) {
                    OnBeforeWidgetsAnimation(tasks);
                });
        }
    }
    // A request that comes before the cards have finished is dropped here, since ShowEventPopups
    // asks the event modules anyway once the animation ends.
    _popupRequestSubscription = _services->Events->ShowPopupRequest().Subscribe([this] {
        if (_widgetsAnimationFinished)
            _services->Events->TryShowPopupOnWinScreen({});
    });
    if (Manager())
        Manager()->SetOnEscape([this] { OnEscape(); });
    if (view) {
        // The flag is tested after the frame has passed, not now. While the cards have yet to
        // finish this does nothing; it matters when the window is subscribed again later.
        Extensions::GamehostEngineComponentExt::DelayFrames(
            view,
            [this, alive = std::weak_ptr<int>(_alive)] {
                if (!alive.expired())
                    TryToShowPopup();
            },
            1);
    }
}

void WinScreenController::TryToShowPopup() {
    if (_widgetsAnimationFinished && View())
        _services->Events->TryShowPopupOnWinScreen({});
}

void WinScreenController::OnUnsubscribe() {
    _interstitialSubscription.Reset();
    _beforeWidgetsSubscription.Reset();
    _popupRequestSubscription.Reset();
}

void WinScreenController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WinScreenView* view = View();
    if (view && !_widgetsAnimationFinished) {
        if (WinScreenWidgets* widgets = view->Widgets()) {
            // Held in a member, so a repeated OnShow replaces the subscription instead of adding a
            // second one. Once the flag is set, no new one is made.
            _animationFinishedSubscription =
                widgets->AnimationFinished().Subscribe([this] { OnWidgetsAnimationFinished(); });
        }
    }
    LockOrientationOnce();
    _services->Game->SetTutorialOpenedFromBootstrap();
    if (view) {
        // The default goes in first because ShowPresentation may replace it with the event's own
        // shadow colour.
        view->SetShadowColor(_ShadowColorDefault);
        ApplyLayoutRules();
        ShowPresentation(*view);
    }
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    if (WinScreenView* shown = View()) {
        // Has to follow ShowPresentation, which sets _eventFinished: an event that has ended gets
        // no event background.
        shown->ShowBackground(GameTypes::IsEvent(_services->Game->CurrentGameType()) && !_eventFinished);
    }
    // These events report every window, so OnWindowEvent filters for the rate-us dialog.
    _windowOpenedSubscription = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& controller, VaneUI::IWindowsManager&) {
            OnWindowEvent(controller, true);
        });
    _windowClosedSubscription = VaneUI::WindowsManager::WindowClosedStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& controller, VaneUI::IWindowsManager&) {
            OnWindowEvent(controller, false);
        });
}

void WinScreenController::ShowPresentation(WinScreenView& view) {
    if (!_settings)
        return;
    if (_settings->IsTutorial()) {
        view.ShowTutorial();
        return;
    }
    view.SetBoardSprite(_settings->BoardSprite, _settings->Style.get());
    IWinScreenGame& game = *_services->Game;
    if (GameTypes::IsCoreEvent(game.CurrentGameType())) {
        view.ShowEvent(_settings->IsWin);
        // Data of another kind than an event level's keeps the default colours.
        const auto data = std::dynamic_pointer_cast<Events::EventsCoreGameData>(game.CurrentGameData());
        // A finished event keeps the default colours even when its data brings some.
        if (data && _services->Events->IsEventFinished(data->Request().EventId)) {
            _eventFinished = true;
        } else if (data && data->WinScreenData()) {
            const Events::EventWinScreenData& colours = *data->WinScreenData();
            view.SetBackgroundColors(ToColor(colours.GradientCenter), ToColor(colours.GradientBottom));
            view.SetShadowColor(ToColor(colours.Shadow));
        }
    } else {
        view.ShowGameMode();
        _beatenHighScoreKey = game.BeatenHighScoreKey();
        // The last argument is false while a bet popup waits; for a beaten high score,
        // OnBeforeWidgetsAnimation then adds a task that shows the particles after that popup.
        view.ShowDefaultHighScores(_beatenHighScoreKey, _settings->UserScore, !game.HasPendingBetPopup());
    }
    view.SetElementsDirty();
    // The first non-zero target is kept for a restart: with 500 read here, a later OnShow leaves
    // it at 500, and OnInterstitialStateChanged writes 500 back before the game scene loads.
    if (_cachedTargetScore == 0)
        _cachedTargetScore = game.EventScoreTarget();
}

void WinScreenController::ApplyLayoutRules() {
    WinScreenView* view = View();
    if (!view || !_settings)
        return;
    // The missing board preview is tested first, so it decides the layout for event games too.
    if (!_services->Game->IsBoardPreviewEnabled(_settings->IsWin)) {
        view->SetNoBoardLayout();
    } else if (GameTypes::IsEvent(_services->Game->CurrentGameType())) {
        view->SetLiveOpsLayout();
    } else {
        view->SetDefaultLayout();
    }
}

void WinScreenController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    UnlockOrientationOnce();
    _windowOpenedSubscription.Reset();
    _windowClosedSubscription.Reset();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void WinScreenController::OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) {
    if (WinScreenView* view = View())
        view->OnOrientationChanged(orientation);
    // Applied again after the view has handled the turn, so the layout rules have the last word.
    ApplyLayoutRules();
}

void WinScreenController::LockOrientationOnce() {
    if (_orientationLocked)
        return;
    _orientationLocked = true;
    _services->Shell->LockOrientation();
}

// One-way, like the lock: whichever comes first of hiding, the rate-us dialog closing and the end
// of the event popups unlocks, and the later calls do nothing. A window shown again after that is
// not locked a second time.
void WinScreenController::UnlockOrientationOnce() {
    if (_orientationUnlocked)
        return;
    _orientationUnlocked = true;
    _services->Shell->UnlockOrientation();
}

void WinScreenController::OnWindowEvent(const VaneUI::WindowControllerPtr& controller, bool opened) {
    if (!controller || !_services->Shell->IsRateUsWindow(*controller))
        return;
    _isRateDialogShowing = opened;
    if (!opened)
        UnlockOrientationOnce();
}

// Adds the steps that come before the cards' animation; a tutorial has none. Their order matters,
// as the second task waits for a dialog that the first one asks for.
void WinScreenController::OnBeforeWidgetsAnimation(std::vector<WinScreenWidgets::BeforeTask>& tasks) {
    if (_settings && _settings->IsTutorial())
        return;
    std::weak_ptr<int> alive = _alive;
    tasks.emplace_back([this, alive]() -> Core::Tasks::Task<> {
        if (!alive.expired())
            _services->Shell->ShowRateDialog(Placement);
        return Core::Tasks::CompletedTask();
    });
    // Ends at once when no dialog opened. The captures of a coroutine lambda live in the lambda
    // object and not in the coroutine, so the task list must outlive the running task.
    tasks.emplace_back([this, alive]() -> Core::Tasks::Task<> {
        while (!alive.expired() && _isRateDialogShowing) {
            co_await Utils::GamehostTask::DelayFrames(1);
        }
    });
    // Leaves out the particles task as well: without a waiting bet popup, ShowPresentation has
    // already passed true for the high scores.
    if (!_services->Game->HasPendingBetPopup())
        return;
    tasks.emplace_back([this, alive]() -> Core::Tasks::Task<> {
        if (alive.expired() || !_services->Game->TryToShowBetCompletePopup() || !Manager())
            co_return;
        VaneUI::IWindowsManager& manager = *Manager();
        // The popup just opened is taken to be the top window, and the wait's condition holds
        // while it stays there. With no top window the condition is false from the start.
        const VaneUI::WindowControllerPtr popup = manager.GetTop();
        co_await UI::WindowsManagerExtensions::AwaitClosingPopup(
            manager, [&manager, popup] { return popup && manager.GetTop() == popup; });
    });
    if (_beatenHighScoreKey.empty())
        return;
    tasks.emplace_back([this, alive]() -> Core::Tasks::Task<> {
        if (!alive.expired()) {
            if (WinScreenView* view = View())
                view->ShowParticles(true);
        }
        return Core::Tasks::CompletedTask();
    });
}

void WinScreenController::OnWidgetsAnimationFinished() {
    _animationFinishedSubscription.Reset();
    Core::Tasks::Forget(ShowEventPopups());
}

Core::Tasks::Task<> WinScreenController::ShowEventPopups() {
    std::weak_ptr<int> alive = _alive;
    for (;;) {
        // Shared with the popup's callback, which may still run after this coroutine has returned.
        auto closed = std::make_shared<bool>(false);
        if (!_services->Events->TryShowPopupOnWinScreen([closed] { *closed = true; }))
            break;
        // Popups come one at a time. With two due, the call above answers true, true and false,
        // and the player gets control after the third answer.
        while (!*closed) {
            co_await Utils::GamehostTask::DelayFrames(1);
            if (alive.expired())
                co_return;
        }
        // This frame also passes when a popup closes within the call that shows it, so the loop
        // cannot spin without yielding.
        co_await Utils::GamehostTask::DelayFrames(1);
        if (alive.expired())
            co_return;
    }
    // From here on OnSubscribe's handlers may show popups directly.
    _widgetsAnimationFinished = true;
    if (WinScreenView* view = View()) {
        view->SetButtonsInteractable(true);
        view->SetScrollEnabled(true);
    }
    UnlockOrientationOnce();
}

void WinScreenController::OnScroll() {
    WinScreenView* view = View();
    if (!view || !view->Widgets())
        return;
    // The collected names go out with the next screen action.
    WinScreenWidgetsTracker::UpdateSeenList(view->Viewport(), view->Widgets()->Widgets(), _seenWidgets);
}

void WinScreenController::OnRestartPressed() {
    if (_settings && _settings->IsTutorial()) {
        StartTutorial();
    } else {
        StartGame();
    }
}

void WinScreenController::StartGame() {
    IWinScreenGame& game = *_services->Game;
    game.DeleteBonusSaveData();
    // The same type and data are prepared again, so a restart replays the current game.
    game.PrepareGame(game.CurrentGameType(), game.CurrentGameData());
    game.CountStartedLevel();
    if (_services->Shell->ShowInterstitialAd("game_start")) {
        game.SetLastShowInterNow();
        _services->Shell->OpenLoaderWindow();
        _interstitialSubscription = _services->Shell->InterstitialStateChanged().Subscribe(
            [this](Platform::AdState state) { OnInterstitialStateChanged(state); });
        _isShowingAd = true;
        _services->Shell->SendScreenAction("winsreen", "restart", _seenWidgets);
    } else {
        _services->Shell->SendScreenAction("winsreen", "restart", _seenWidgets);
        // Without an advert the closed state is passed in directly, so both ways load the scene
        // through the same code. The action is sent before this because the call starts the scene
        // change.
        OnInterstitialStateChanged(Platform::AdState::closed);
    }
}

void WinScreenController::OnInterstitialStateChanged(Platform::AdState state) {
    // An advert that turns out not to exist ends the wait as a closed one
    // does; the loader would otherwise stay up for good.
    if (state != Platform::AdState::closed && state != Platform::AdState::noads)
        return;
    // The loader is up only when StartGame showed an advert.
    if (_isShowingAd)
        _services->Shell->CloseLoaderWindow();
    _isShowingAd = false;
    // Dropped before the scene loads, so a further closed state cannot load it twice.
    _interstitialSubscription.Reset();
    IWinScreenGame& game = *_services->Game;
    const auto data = game.CurrentGameData();
    // Null game data gives a game id without a level.
    game.SetGameId(game.CurrentGameType(), data ? data->LevelId() : std::nullopt);
    game.SetEventScoreTarget(_cachedTargetScore);
    _services->Shell->LoadGameScene(GameStartPlacement::winScreen);
}

void WinScreenController::StartTutorial() {
    _services->Game->PrepareTutorial();
    _services->Shell->LoadGameScene(std::nullopt);
    _services->Shell->SendScreenAction("tutorial_winsreen", "restart", _seenWidgets);
}

void WinScreenController::OnMainPressed() {
    const bool tutorial = _settings && _settings->IsTutorial();
    _services->Shell->SendScreenAction(tutorial ? "tutorial_winsreen" : "winsreen",
                                       tutorial ? "continue" : "mainscreen", _seenWidgets);
    OpenMainScreen();
}

void WinScreenController::OpenMainScreen() {
    if (_settings && _settings->HideBoardView)
        _settings->HideBoardView();
    IWinScreenGame& game = *_services->Game;
    if (_settings && _settings->IsTutorial()) {
        // The first tutorial after install leads straight into a default game, counted as a
        // started level; a later one returns to where it was opened.
        if (game.IsInstallTutorial()) {
            game.PrepareGame(GameType::Default, nullptr);
            game.CountStartedLevel();
            game.SetLastShowInterNow();
            _services->Shell->LoadGameScene(GameStartPlacement::tutorial);
        } else {
            game.ReturnFromTutorial();
        }
        return;
    }
    game.SetMainWindowArgs(game.CurrentGameType(), false, game.CurrentGameData());
    _services->Shell->LoadMenuScene();
}

// Escape works only with this window on top and its buttons enabled, so it is ignored while cards
// or event popups still run. Unlike the main button it sends no screen action.
void WinScreenController::OnEscape() {
    if (_isRateDialogShowing || !Manager() || !UI::WindowsManagerExtensions::IsTop(*Manager(), *this))
        return;
    WinScreenView* view = View();
    if (!view || !view->ButtonsInteractable())
        return;
    OpenMainScreen();
}

} // namespace Corvane::Tallyrun::GameUi
