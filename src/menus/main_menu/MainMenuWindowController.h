#pragma once

#include "base/Subscription.h"
#include "game_ui/window/AbstractWindowControllerWithContent.h"
#include "menus/main_menu/MainMenuWindowView.h"
#include "session/api/platform/AdState.h"
#include "ui/elements/TabBarButtonType.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Menus {

class MenuServices;

// The home window of the menu scene ("main_menu"): the title with the best
// score, start (or continue and restart while a default game is in
// progress), the coins counter and the tab bar. Start and continue show the
// "game_start" interstitial, with the loader over the screen, and load the
// game scene when it closes (at once when none shows); restart asks first,
// after the continue-or-restart sheet while the stage restart is offered.
// The back key sends the app to the background. One frame after it shows
// on top, it offers the events', the avatars' and the tournaments' pending
// popups, the first that shows one winning.
class MainMenuWindowController final
    : public GameUi::AbstractWindowControllerWithContent<MainMenuWindowView> {
public:
    static constexpr const char* MainMenuScreenId = "main_menu";
    static constexpr const char* _NewGameLocalizationKey = "main_menu_new_game";

    // Throws InvalidOperationException when the menus' services are not bound.
    MainMenuWindowController();

    std::string ScreenId() const override { return MainMenuScreenId; }

    // Whether the menus' windows manager (the one of the bound menus'
    // services) has a shown top window that is the main menu.
    static bool IsMainScreenOnTop();
    // Whether the menu scene is the active one.
    static bool CanShowPopUpOnScene();

    // The settings window comes with its own issue: until it is registered
    // these open nothing.
    void OpenSettings() { OpenSettings(false); }
    void OpenSettings(bool instantly);
    void OpenMeTab();

    void StartGame();
    void ContinueGame();
    void Restart();
    void RestartGame(bool keepStagesData);
    void OnTabBarClick(UiElements::TabBarButtonType type);

    const std::vector<std::shared_ptr<GameUi::IWindowContentController>>&
    ContentControllers() const override {
        return _contentControllers;
    }
    void SetContentControllers(
        std::vector<std::shared_ptr<GameUi::IWindowContentController>> controllers) override {
        _contentControllers = std::move(controllers);
    }

protected:
    void OnSubscribe() override;
    void OnInit() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) override;
    void OnHide(bool playAnimation, std::function<void()> onComplete) override;

private:
    void ConfigureTabBar();
    void SubscribeTabBar();
    void SubscribeStartClosed();
    void SubscribeContinueClosed();
    void OnStartInterstitial(Platform::AdState state);
    void OnContinueInterstitial(Platform::AdState state);
    void OnAwards();
    void OnStore();
    Engine::Routine PendingPopup(Engine::Handle<MainMenuWindowView> view);

    std::shared_ptr<const MenuServices> _services;
    std::vector<std::shared_ptr<GameUi::IWindowContentController>> _contentControllers;
    bool _isShowingAdStart = false;
    bool _isShowingAdContinue = false;
    Base::Subscription _startClosed;
    Base::Subscription _continueClosed;
    Base::Subscription _unreadMessages;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::Menus
