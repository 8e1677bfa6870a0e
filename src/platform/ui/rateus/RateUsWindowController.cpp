/*
 * Connects the simple rate-us view to the prompt's settings. Open stores the settings and passes
 * the localization and drawing order on to the view; OnSubscribe ties the buttons to OnYes and
 * OnNo. Both end in Answer, which runs the matching callback and then plays the click.
 */
#include "platform/ui/rateus/RateUsWindowController.h"

#include "platform/rateus/RateUsLocalizationFacade.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Platform {

void RateUsWindowController::Open(const RateUsWindowSettings& value) {
    _settings = value;
    if (RateUsWindowView* view = View()) {
        // Without a facade the view's texts keep the localization they have. The two controllers
        // are fetched at each opening, so a reopened window gets the current ones.
        if (const RateUsLocalizationFacade* facade = _settings.LocalizationFacade) {
            view->SetLocalization(facade->CurrentController(), facade->CurrentFontsController());
        }
        view->SetSortingOrder(_settings.SortingOrder);
    }
}

void RateUsWindowController::OnSubscribe() {
    if (RateUsWindowView* view = View()) {
        // The lambdas hold a plain `this`, so they must not outlive the controller; the view's
        // OnUnsubscribe takes them off the buttons.
        view->SubscribeButtons([this] { OnYes(); }, [this] { OnNo(); });
    }
    // The window closes only through its buttons.
    Manager()->SetOnEscape([] {});
}

void RateUsWindowController::OnUnsubscribe() {
    // Swaps the do-nothing handler from OnSubscribe for an empty function, so the block on the
    // back key ends with this window.
    Manager()->SetOnEscape({});
}

void RateUsWindowController::OnYes() {
    Answer(&RateUsWindowSettings::OnYes);
}

void RateUsWindowController::OnNo() {
    Answer(&RateUsWindowSettings::OnNo);
}

// `action` points to a member of the settings, so one body serves both answers and can read the
// callback from the local copy.
void RateUsWindowController::Answer(
    std::function<void(RateUsAnalytics::Placement)> RateUsWindowSettings::*action) {
    // After the callback has run, `this` may be gone, so nothing below it may touch a member. The
    // locals keep the callback and the player alive until the end.
    const RateUsWindowSettings settings = _settings;
    const auto sounds = _sounds;
    // Calling an empty std::function throws, so a prompt without this callback skips it; the click
    // still plays.
    if (settings.*action) {
        (settings.*action)(settings.Placement);
    }
    if (sounds) {
        sounds->PlaySound(ClickSound, 0);
    }
}

} // namespace Corvane::Platform
