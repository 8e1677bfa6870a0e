/*
 * Turns a press on one of the sheet's buttons into a callback of whoever opened it. The static
 * Open packs its arguments into settings and has the manager open the window; the member Open
 * stores them and prepares the view. OnSubscribe links the buttons to the three handlers, which
 * all go through Choose.
 */
#include "app/screens/ActionSheetWindowController.h"

#include "engine/core/ScreenUtils.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundId.h"
#include "ui/helpers/WindowControllerExtensions.h"

namespace Corvane::Tallyrun {

// Sets no cancel callback, so cancelling a sheet opened this way just plays the sound and closes
// it.
std::shared_ptr<ActionSheetWindowController>
ActionSheetWindowController::Open(VaneUI::IWindowsManager& manager, Engine::RectTransform* playButton,
                                  std::function<void()> startGame, std::function<void()> restartGame,
                                  std::optional<std::string> newGameLocalizationKey) {
    ActionSheetSettings settings;
    settings.TargetRect = Utils::ScreenUtils::IsTablet() ? playButton : nullptr;
    settings.RestartCallback = std::move(restartGame);
    settings.ContinueCallback = std::move(startGame);
    settings.IsOverlayCanvas = true;
    settings.NewGameLocalizationKey = std::move(newGameLocalizationKey);
    return manager.Open<ActionSheetWindowController>(settings, true);
}

void ActionSheetWindowController::Open(const ActionSheetSettings& settings) {
    // Stored before the view is tested, since the handlers read their callbacks from here.
    _settings = settings;
    ActionSheetWindowView* view = View();
    if (!view) {
        return;
    }
    view->SetTargetRect(settings.TargetRect);
    view->IsOverlayCanvasTarget = settings.IsOverlayCanvas;
    if (Localization::LocalizedTextTextField* label = view->StartButtonText()) {
        // An empty key counts as none: both "" and a missing value give the default label.
        const bool given = settings.NewGameLocalizationKey && !settings.NewGameLocalizationKey->empty();
        label->SetKeyProperty(given ? *settings.NewGameLocalizationKey
                                    : std::string(_DefaultStartButtonText));
    }
}

void ActionSheetWindowController::OnSubscribe() {
    ActionSheetWindowView* view = View();
    if (!view) {
        return;
    }
    if (UI::VaneButton* button = view->ContinueButton()) {
        button->Subscribe([this] { OnContinue(); });
    }
    if (UI::VaneButton* button = view->RestartButton()) {
        button->Subscribe([this] { OnRestart(); });
    }
    // The cancel button and the dimmed background do the same; a variant may lack either.
    for (UI::VaneButton* button : {view->CancelButton(), view->CancelBackgroundButton()}) {
        if (button) {
            button->Subscribe([this] { OnCancel(); });
        }
    }
}

// `callback` refers to a member of this controller's settings, so it must not be used after Close.
void ActionSheetWindowController::Choose(const std::function<void()>& callback) {
    // The sheet may be gone once the callback runs; it keeps its own copy.
    const std::function<void()> run = callback;
    Sound::PlaybackController::PlaySound(std::string(Sound::SoundId::UIMainButtonsPressed));
    // Closing comes first: a window opened by the callback would lie on top, and Close would then
    // leave the sheet open beneath it.
    Close();
    if (run) {
        run();
    }
}

void ActionSheetWindowController::OnContinue() {
    Choose(_settings.ContinueCallback);
}

void ActionSheetWindowController::OnRestart() {
    Choose(_settings.RestartCallback);
}

void ActionSheetWindowController::OnCancel() {
    Choose(_settings.CancelCallback);
}

void ActionSheetWindowController::Close() {
    // Does nothing when another window is on top; a choice still runs its callback in that case.
    UI::WindowControllerExtensions::CloseIfTop(*this, Manager());
}

} // namespace Corvane::Tallyrun
