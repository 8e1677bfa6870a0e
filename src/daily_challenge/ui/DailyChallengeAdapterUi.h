#pragma once

#include "ui/elements/TabBarButtonType.h"

#include <functional>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::DailyChallenge {

// The game's side of the module's windows: where they open, the back key,
// the calendar's tab bar and the loading screen.
class IDailyChallengeAdapterUi {
public:
    virtual ~IDailyChallengeAdapterUi() = default;
    virtual VaneUI::IWindowsManager* GetWindowsManager() = 0;
    virtual void OnBackEscape() = 0;
    virtual void OnTabBarClick(UiElements::TabBarButtonType button) = 0;
    virtual std::vector<UiElements::TabBarButtonType> GetTabBarButtons() = 0;
    virtual void ShowLoadingScreen(std::function<void()> onLoadingScreenClosed) = 0;
    virtual void CloseLoadingScreen() = 0;
};

// What the shell does for the adapter; an unset function does nothing
// (null windows manager).
struct DailyChallengeAdapterUiServices {
    std::function<VaneUI::IWindowsManager*()> WindowsManager;
    // In the menu scene back to (or open) the main menu, elsewhere the menu scene.
    std::function<void()> OpenMainMenu;
    std::function<void()> OpenMeWindow;
    // Closes every window, then opens the main menu without a transition.
    std::function<void()> ShowMainMenuAlone;
    std::function<void(std::function<void()>)> ShowLoadingScreen;
    std::function<void()> CloseLoadingScreen;
};

// The game's IDailyChallengeAdapterUi over the shell's functions. Its tab bar
// is the game's main one (Main, DailyChallenge, Me); a click on Me opens the
// player's window, on Main the main menu alone, on any other tab nothing.
class DailyChallengeAdapterUi final : public IDailyChallengeAdapterUi {
public:
    explicit DailyChallengeAdapterUi(DailyChallengeAdapterUiServices services)
        : _services(std::move(services)) {}

    VaneUI::IWindowsManager* GetWindowsManager() override;
    void OnBackEscape() override;
    void OnTabBarClick(UiElements::TabBarButtonType button) override;
    std::vector<UiElements::TabBarButtonType> GetTabBarButtons() override;
    void ShowLoadingScreen(std::function<void()> onLoadingScreenClosed) override;
    void CloseLoadingScreen() override;

private:
    DailyChallengeAdapterUiServices _services;
};

} // namespace Corvane::Tallyrun::DailyChallenge
