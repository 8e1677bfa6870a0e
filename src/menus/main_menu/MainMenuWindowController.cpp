/*
 * Drives the main menu window: button and tab clicks become calls on the game, the shell and the
 * windows manager. Subscribing wires the handlers, showing fills the view with the game's current
 * state, and unsubscribing undoes the wiring, except for the close handler of an advert still on
 * screen. Start and continue each prepare the default game and end in their own closed-advert
 * handler, which loads the game scene whether an advert was shown or not. Two flags tell which of
 * them is waiting for an advert, so a view change can renew the right handler.
 */
#include "menus/main_menu/MainMenuWindowController.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "engine/core/ScreenUtils.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/main_menu/IMenuGame.h"
#include "menus/main_menu/IMenuShell.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/windows/AreYouSureRestartWindowController.h"
#include "menus/windows/LoaderWindowController.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsTransitions.h"
#include "menus/windows/SettingsWindowController.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::Menus {

using UiElements::TabBarButtonType;

// The services are looked up once and held for the controller's life, so the methods below use
// _services unchecked. Its optional entries, such as MeWindow or EventsUi, are still tested where
// they are used.
MainMenuWindowController::MainMenuWindowController() : _services(MenuServices::Find()) {
    if (!_services) {
        throw Base::InvalidOperationException("The menus' services are not bound.");
    }
}

// Static, so it looks the services up itself instead of using _services. Missing services, a
// missing manager and an empty window stack all give false.
bool MainMenuWindowController::IsMainScreenOnTop() {
    const auto services = MenuServices::Find();
    VaneUI::IWindowsManager* manager =
        services && services->WindowsManager ? services->WindowsManager() : nullptr;
    if (!manager) {
        return false;
    }
    const VaneUI::WindowControllerPtr top = manager->GetTop();
    return top && top->IsShown() && top->ScreenId() == MainMenuScreenId;
}

bool MainMenuWindowController::CanShowPopUpOnScene() {
    return SceneHelper::IsMenuScene();
}

void MainMenuWindowController::OnInit() {
    AbstractWindowControllerWithContent::OnInit();
    SetContentControllers({});
}

// ---- subscriptions ----

void MainMenuWindowController::OnSubscribe() {
    AbstractWindowControllerWithContent::OnSubscribe();
    MainMenuWindowView* view = View();
    if (view) {
        view->SubscribeButtons([this] { StartGame(); }, [this] { OpenSettings(); }, [this] { Restart(); },
                               [this] { ContinueGame(); }, [this] { OnAwards(); }, [this] { OnStore(); });
    }
    // The handler is set on the windows manager, not on the view, so OnUnsubscribe has to clear
    // it. It captures the shell alone and does not reach back into this controller.
    Manager()->SetOnEscape([shell = _services->Shell] { shell->GoToBackground(); });
    // The view is fetched at each update instead of being captured, so after a view change the
    // count goes to the view then in use.
    _unreadMessages = _services->SupportDesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) {
        if (MainMenuWindowView* current = View()) {
            current->SetZendeskUnreadMessageCount(count);
        }
    });
    if (view) {
        SubscribeTabBar();
        // The awards counter comes with the awards module.
        view->SetUnwatchedAwardsCount(0);
        view->HideStoreOnboarding();
        if (view->Banners()) {
            view->Banners()->Subscribe();
        }
        // Tested here and again inside the routine, since another window may come on top while it
        // waits. The routine runs on the view and is given a handle, so it can tell whether the
        // view still exists.
        if (IsMainScreenOnTop()) {
            view->StartCoroutine(PendingPopup(Engine::Handle<MainMenuWindowView>(view)));
        }
    }
}

void MainMenuWindowController::SubscribeTabBar() {
    MainMenuWindowView* view = View();
    if (!view || !view->TabBar()) {
        return;
    }
    // _alive is owned by this controller alone and dies with it, so a click arriving later finds
    // the weak pointer expired and does not touch this.
    std::weak_ptr<int> alive = _alive;
    view->TabBar()->Subscribe(
        [this, alive](TabBarButtonType type) {
            if (!alive.expired()) {
                OnTabBarClick(type);
            }
        },
        [shell = _services->Shell] { shell->PlayClickSound(); });
}

void MainMenuWindowController::OnUnsubscribe() {
    AbstractWindowControllerWithContent::OnUnsubscribe();
    Manager()->SetOnEscape(nullptr);
    _unreadMessages.Reset();
    // A shown advert's close handler stays: the game must still load when
    // it closes, whatever happens to the window meanwhile.
    if (!_isShowingAdStart) {
        _startClosed.Reset();
    }
    if (!_isShowingAdContinue) {
        _continueClosed.Reset();
    }
    if (MainMenuWindowView* view = View()) {
        if (view->Banners()) {
            view->Banners()->Unsubscribe();
        }
        if (view->TabBar()) {
            view->TabBar()->Unsubscribe();
        }
        view->HideStoreOnboarding();
    }
}

// ---- show and hide ----

void MainMenuWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    AbstractWindowControllerWithContent::OnShow(playAnimation, std::move(onComplete));
    MainMenuWindowView* view = View();
    if (!view) {
        return;
    }
    _services->SupportDesk->RequestUnreadMessagesCount();
    // The badge takes the count known now; later changes come through the subscription made in
    // OnSubscribe.
    view->SetZendeskUnreadMessageCount(_services->SupportDesk->MessagesCount());
    // Chooses between the start button and the continue and restart pair.
    view->SetHasUnfinishedGame(_services->Game->IsGameConsideredStarted());
    view->SetScore(_services->Game->AllTimeHighScore());
    // The score decides the title row, so the row is chosen again.
    view->UpdateContentLayout();
    ConfigureTabBar();
    // This menu reaches the theme store through the Me tab; its own store
    // button stays hidden, and so does its badge.
    view->SetStoreBadge(StoreBadgeState::Inactive);
    if (view->Banners()) {
        view->Banners()->OnShow();
    }
    // In this menu the store, the awards and the settings are reached
    // through the Me tab.
    const auto& parts = view->Parts();
    for (UI::VaneButton* button : {parts.StoreButton, parts.AwardsButton, parts.SettingsButton}) {
        if (button) {
            button->gameObject()->SetActive(false);
        }
    }
}

void MainMenuWindowController::OnHide(bool playAnimation, std::function<void()> onComplete) {
    if (MainMenuWindowView* view = View()) {
        if (view->TabBar()) {
            view->TabBar()->Hide();
        }
        if (view->Banners()) {
            view->Banners()->OnHide();
        }
    }
    AbstractWindowControllerWithContent::OnHide(playAnimation, std::move(onComplete));
}

void MainMenuWindowController::OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) {
    AbstractWindowControllerWithContent::OnViewChange(oldView, newView);
    // The new view takes the old one's sibling index, so it does not jump in front of or behind
    // its neighbours.
    if (oldView && newView && oldView->Object() && newView->Object()) {
        newView->Object()->transform()->SetSiblingIndex(oldView->Object()->transform()->GetSiblingIndex());
    }
    // With an advert on screen the matching close handler is made anew, so the game still loads
    // when the advert closes. With neither flag set there is nothing to wait for.
    if (_isShowingAdStart) {
        SubscribeStartClosed();
    } else if (_isShowingAdContinue) {
        SubscribeContinueClosed();
    }
}

void MainMenuWindowController::ConfigureTabBar() {
    MainMenuWindowView* view = View();
    UiElements::TabBarController* bar = view ? view->TabBar() : nullptr;
    if (!bar) {
        return;
    }
    // The main tab is always listed and the other two depend on the services. With neither
    // available the list has 1 entry and the bar is hidden; with just the Me window it has 2, Main
    // and Me, and the bar is shown.
    std::vector<TabBarButtonType> tabs{TabBarButtonType::Main};
    if (_services->IsDailyChallengeInitialized && _services->IsDailyChallengeInitialized()) {
        tabs.push_back(TabBarButtonType::DailyChallenge);
    }
    if (_services->MeWindow) {
        tabs.push_back(TabBarButtonType::Me);
    }
    // A bar of the main tab alone leads nowhere.
    const bool shown = tabs.size() > 1;
    bar->gameObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    bar->SetButtons(tabs, TabBarButtonType::Main);
    bar->Show();
    // The old click handler is dropped before the new one is added, so the two do not pile up.
    // When the window is not subscribed yet, OnSubscribe adds the handler later.
    if (IsSubscribed()) {
        bar->Unsubscribe();
        SubscribeTabBar();
    }
}

// The main tab has no branch, since its window is the one already open.
void MainMenuWindowController::OnTabBarClick(TabBarButtonType type) {
    if (type == TabBarButtonType::Me) {
        // With a manager of another type the closing is skipped, and the Me window is opened all
        // the same.
        if (auto* windows = dynamic_cast<VaneUI::WindowsManager*>(Manager())) {
            windows->CloseAll();
        }
        OpenMeTab();
    } else if (type == TabBarButtonType::DailyChallenge) {
        if (_services->OpenDailyChallengeCalendar) {
            _services->OpenDailyChallengeCalendar();
        }
    }
}

void MainMenuWindowController::OpenSettings(bool instantly) {
    const auto settingsServices = SettingsServices::Find();
    if (!settingsServices) {
        return;
    }
    // An instant opening keeps this empty transition and skips AppSettingsPressed; a normal one
    // replaces the transition below.
    std::shared_ptr<VaneUI::IWindowTransition> transition = std::make_shared<UI::EmptyTransition>();
    if (!instantly) {
        if (settingsServices->App) {
            settingsServices->App->AppSettingsPressed();
        }
        transition = SettingsTransitions::OpenSettings();
    }
    Manager()->Open<SettingsWindowController, SettingsWindowSettings>(
        SettingsWindowSettings{"main_screen", nullptr, nullptr}, Utils::ScreenUtils::IsTablet(),
        std::move(transition));
}

void MainMenuWindowController::OpenMeTab() {
    if (_services->MeWindow) {
        _services->MeWindow->OpenMeWindow();
    }
}

void MainMenuWindowController::OnAwards() {}

void MainMenuWindowController::OnStore() {
    if (MainMenuWindowView* view = View()) {
        view->SetStoreBadge(StoreBadgeState::Inactive);
        view->HideStoreOnboarding();
    }
}

// ---- starting a game ----

void MainMenuWindowController::StartGame() {
    // Start clears the bonus save and resets the default game's id, which ContinueGame leaves
    // alone. The started level is counted only when no game exists at this point, while the
    // attempt is counted every time.
    IMenuGame& game = *_services->Game;
    game.DeleteBonusSaveData();
    game.PrepareDefaultGame();
    game.ResetDefaultGameId();
    game.CountLevelAttempt();
    if (!game.IsGameExist()) {
        game.CountStartedLevel();
    }
    // True means an advert is coming up: the loader covers the menu and the method returns early,
    // leaving the scene to OnStartInterstitial. The flag makes OnUnsubscribe keep the close
    // handler until then.
    if (_services->Shell->ShowInterstitialAd("game_start")) {
        Manager()->Open<LoaderWindowController>(true);
        game.SetLastShowInterNow();
        SubscribeStartClosed();
        _isShowingAdStart = true;
        return;
    }
    // No advert was shown, yet the last-show time still moves to now once the session's play count
    // is 1 or more. At 0 it stays as it was.
    if (game.PlayTimesInCurrentSession() >= 1) {
        game.SetLastShowInterNow();
    }
    // Passing the closed state by hand takes the same path as a real close, so the scene is loaded
    // from one place.
    OnStartInterstitial(Platform::AdState::closed);
}

// Unlike StartGame, this deletes no bonus save, resets no id and counts no started level; only the
// attempt is counted.
void MainMenuWindowController::ContinueGame() {
    IMenuGame& game = *_services->Game;
    game.PrepareDefaultGame();
    game.CountLevelAttempt();
    if (_services->Shell->ShowInterstitialAd("game_start")) {
        game.SetLastShowInterNow();
        Manager()->Open<LoaderWindowController>(true);
        SubscribeContinueClosed();
        _isShowingAdContinue = true;
        return;
    }
    if (game.PlayTimesInCurrentSession() >= 1) {
        game.SetLastShowInterNow();
    }
    OnContinueInterstitial(Platform::AdState::closed);
}

// Assigning to _startClosed replaces the subscription held before, so the controller keeps a
// single one for the start path.
void MainMenuWindowController::SubscribeStartClosed() {
    _startClosed = _services->Shell->InterstitialStateChanged().Subscribe(
        [this](Platform::AdState state) { OnStartInterstitial(state); });
}

void MainMenuWindowController::SubscribeContinueClosed() {
    _continueClosed = _services->Shell->InterstitialStateChanged().Subscribe(
        [this](Platform::AdState state) { OnContinueInterstitial(state); });
}

void MainMenuWindowController::OnStartInterstitial(Platform::AdState state) {
    // Other states are ignored and leave the subscription in place, so the handler goes on waiting
    // for the close.
    if (state != Platform::AdState::closed) {
        return;
    }
    // The flag and the subscription are cleared before the scene loads, so a later closed state
    // does not load it a second time.
    _isShowingAdStart = false;
    _startClosed.Reset();
    Manager()->Close<LoaderWindowController>(true);
    _services->Shell->LoadGameScene(GameStartPlacement::mainScreen);
}

void MainMenuWindowController::OnContinueInterstitial(Platform::AdState state) {
    if (state != Platform::AdState::closed) {
        return;
    }
    Manager()->Close<LoaderWindowController>(true);
    _isShowingAdContinue = false;
    _continueClosed.Reset();
    // Sent just before the scene loads, and so after the advert has closed; the start path has no
    // such call.
    _services->Game->SendGameContinue();
    _services->Shell->LoadGameScene(GameStartPlacement::mainScreen);
}

void MainMenuWindowController::Restart() {
    // With the stage restart off, or no sheet to offer it, there is no choice to make: the plain
    // confirmation opens and the stages are to be dropped.
    if (!_services->IsStageRestartEnabled || !_services->IsStageRestartEnabled() ||
        !_services->OpenContinueOrRestart) {
        RestartGame(false);
        return;
    }
    // A new game drops the stages; restarting the stage keeps them, so the
    // stage starts again from its seed.
    MainMenuWindowView* view = View();
    UI::VaneButton* anchor = view != nullptr ? view->Parts().RestartButton : nullptr;
    std::weak_ptr<int> alive = _alive;
    // Makes one callback per choice on the sheet: restart(false) for a new game, restart(true) for
    // the stage. A choice may come after this controller is gone, so each callback tests _alive
    // before using this.
    const auto restart = [this, alive](bool keepStagesData) {
        return [this, alive, keepStagesData] {
            if (!alive.expired()) {
                RestartGame(keepStagesData);
            }
        };
    };
    // The sheet is anchored to the restart button, or gets null when the view or the button is
    // missing. The new-game callback goes before the stage one.
    _services->OpenContinueOrRestart(anchor != nullptr ? anchor->rectTransform() : nullptr, restart(false),
                                     restart(true));
}

// Restarts nothing by itself: keepStagesData travels in the confirmation window's settings.
void MainMenuWindowController::RestartGame(bool keepStagesData) {
    Manager()->Open<AreYouSureRestartWindowController>(AreYouSureRestartWindowSettings{keepStagesData}, true);
}

// ---- pending popups ----

Engine::Routine MainMenuWindowController::PendingPopup(Engine::Handle<MainMenuWindowView> view) {
    co_yield nullptr;
    // During the wait the view may have been destroyed or another window opened on top; in both
    // cases no popup is offered.
    if (!view || !IsMainScreenOnTop()) {
        co_return;
    }
    // Each source is optional and is passed over when missing. With no EventsUi and the avatars
    // disabled, for example, the tournaments are asked straight away.
    if (_services->EventsUi && _services->EventsUi->TryShowPopup({})) {
        co_return;
    }
    // The placement is the win screen's id, which the menu reaches as the
    // last screen a finished game showed.
    if (_services->Avatars && _services->Avatars->IsEnabled() &&
        _services->Avatars->TryOpenRewardScreen("win_screen", true)) {
        co_return;
    }
    if (_services->Tournaments) {
        _services->Tournaments->TryShowPendingPopup();
    }
}

} // namespace Corvane::Tallyrun::Menus
