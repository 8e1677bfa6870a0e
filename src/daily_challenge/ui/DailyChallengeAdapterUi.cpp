/*
 * Passes the module's window requests on to the functions the shell supplied in `_services`; only
 * the list of tab bar buttons comes from a shared helper instead. No state changes between calls,
 * so they may come in any order.
 */
#include "daily_challenge/ui/DailyChallengeAdapterUi.h"

#include "ui/helpers/TabBarUtils.h"

namespace Corvane::Tallyrun::DailyChallenge {

namespace {
// Calling an empty std::function throws, so an unset service is skipped here. Its arguments are
// then dropped: without a ShowLoadingScreen service, the closing callback never runs.
template <typename F, typename... Args> void Call(const F& f, Args&&... args) {
    if (f) {
        f(std::forward<Args>(args)...);
    }
}
} // namespace

VaneUI::IWindowsManager* DailyChallengeAdapterUi::GetWindowsManager() {
    return _services.WindowsManager ? _services.WindowsManager() : nullptr;
}

void DailyChallengeAdapterUi::OnBackEscape() {
    Call(_services.OpenMainMenu);
}

void DailyChallengeAdapterUi::OnTabBarClick(UiElements::TabBarButtonType button) {
    switch (button) {
    case UiElements::TabBarButtonType::Me:
        Call(_services.OpenMeWindow);
        break;
    case UiElements::TabBarButtonType::Main:
        Call(_services.ShowMainMenuAlone);
        break;
    default:
        break;
    }
}

std::vector<UiElements::TabBarButtonType> DailyChallengeAdapterUi::GetTabBarButtons() {
    return UI::TabBarUtils::GetButtons();
}

void DailyChallengeAdapterUi::ShowLoadingScreen(std::function<void()> onLoadingScreenClosed) {
    Call(_services.ShowLoadingScreen, std::move(onLoadingScreenClosed));
}

void DailyChallengeAdapterUi::CloseLoadingScreen() {
    Call(_services.CloseLoadingScreen);
}

} // namespace Corvane::Tallyrun::DailyChallenge
